#pragma once

namespace lantern {

class CosmeticsListScript;
class QELPvPSalesScript;
class QuickImageDialogScript;
class YoutubeRepoScript;
struct CoreContext;

/// What the cosmetics offer the features wired after them: the catalogue, the video store, the
/// item shop (the push deep link opens it) and the detail dialog.
struct CosmeticsWired {
    CosmeticsListScript& catalogue;
    YoutubeRepoScript& videos;
    QELPvPSalesScript& shop;
    QuickImageDialogScript& detail;
};

/// Wires the cosmetics: the catalogue fed from the three catalogue documents, the rarity chooser
/// fed from the colours when PvP first loads, the video store fed from the video sets, the
/// search, the upcoming items, the item shop and the detail dialog with its video picker; their
/// panels and the PvP menu entries.
CosmeticsWired wireCosmetics(const CoreContext& core);

} // namespace lantern
