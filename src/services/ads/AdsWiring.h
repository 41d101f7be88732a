#pragma once

namespace lantern {

class AdControllerScript;
struct CoreContext;

/// What the ads offer the features wired after them: the scheduler, for the share bonus.
struct AdsWired {
    AdControllerScript& controller;
};

/// Wires the ad scheduler over the ad service the "adService" setting names: its dialog (a shell
/// dialog, not an openable panel), its start when the main screen starts, and the views' singleton.
AdsWired wireAds(const CoreContext& core);

} // namespace lantern
