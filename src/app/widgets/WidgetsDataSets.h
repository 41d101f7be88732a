#pragma once

namespace lantern {

class DataControlScript;

/// The data sets that carry the shared widgets' records: the rarity colours, whose colour
/// resolver comes first among their consumers, and the shipped resources list.
class WidgetsDataSets {
public:
    /// The colour resolver's place among the consumers of "colors".
    static constexpr const char* kColorResolver = "ColorResolveScript.SetColorData";

    static void declare(DataControlScript& store);
};

} // namespace lantern
