#pragma once

namespace lantern {

class CosmeticsListScript;
class QELPvPSalesScript;
class QuickImageDialogScript;
class ShopNotificationsRelay;
class YoutubeRepoScript;
struct CoreContext;

/// What the cosmetics offer the features wired after them: the catalogue, the video store, the
/// item shop (the push deep link opens it), the detail dialog, and the shop's seam to the push
/// topic for shop updates (pointed at the notifications panel once that is wired).
struct CosmeticsWired {
    CosmeticsListScript& catalogue;
    YoutubeRepoScript& videos;
    QELPvPSalesScript& shop;
    QuickImageDialogScript& detail;
    ShopNotificationsRelay& shopNotifications;
};

/// Wires the cosmetics: the catalogue fed from the three catalogue documents, the rarity chooser
/// fed from the colours when PvP first loads, the video store fed from the video sets, the
/// search, the upcoming items, the item shop and the detail dialog with its video picker; their
/// panels and the PvP menu entries.
CosmeticsWired wireCosmetics(const CoreContext& core);

} // namespace lantern
