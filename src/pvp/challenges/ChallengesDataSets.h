#pragma once

namespace lantern {

class DataControlScript;

/// The data sets that carry the battle-pass and trackable records.
class ChallengesDataSets {
public:
    static void declare(DataControlScript& store);
};

} // namespace lantern
