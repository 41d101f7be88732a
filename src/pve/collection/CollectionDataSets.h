#pragma once

#include <vector>

namespace lantern {

class DataControlScript;
struct DefenderGroup;
struct MythicLeadGroup;

/// The shipped arrays that carry the collection book's records: the leads and defenders (which
/// the store keeps for the collection-book summary) and the two reward tables.
class CollectionDataSets {
public:
    static void declare(DataControlScript& store);

    /// The kept arrays; empty before the PvE group has loaded.
    [[nodiscard]] static const std::vector<MythicLeadGroup>& getMythicLeads(const DataControlScript& store);
    [[nodiscard]] static const std::vector<DefenderGroup>& getDefenders(const DataControlScript& store);
};

} // namespace lantern
