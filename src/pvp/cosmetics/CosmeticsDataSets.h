#pragma once

namespace lantern {

class DataControlScript;

/// The data sets that carry the cosmetics records: the three catalogue documents, the emote
/// videos and the ten video sets; and the rarity chooser's place among the consumers of the
/// rarity colours, which it receives only when the PvP group loads.
class CosmeticsDataSets {
public:
    /// The rarity chooser's place among the consumers of "colors".
    static constexpr const char* kRaritySelection = "CosmeticRaritySelection.Init";

    static void declare(DataControlScript& store);
};

} // namespace lantern
