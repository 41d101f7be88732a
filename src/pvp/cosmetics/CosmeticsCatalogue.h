#pragma once

#include "pvp/cosmetics/Records.h"

#include <functional>
#include <optional>

namespace lantern {

class DataControlScript;

/// The cosmetics catalogue's documents: the major set merged with the minor set, and the upcoming
/// set. The minor set replaces major items by id and adds new ones after all major items, so a
/// small download updates the catalogue without replacing the large one.
class CosmeticsCatalogue {
public:
    /// Takes the three catalogue documents from the data store at every load and reload
    /// ("cosmetics-major", "cosmetics-minor", "cosmetics-upcoming"), and calls `changed`, when
    /// given, after each of them.
    void feedFrom(DataControlScript& store, std::function<void(const CosmeticsCatalogue&)> changed);

    /// Stores a new major document; merges when a major document was there before and a minor
    /// document is present (at start the minor document arrives later and merges then).
    void setMajorData(CosmeticsData major);
    /// Stores a new minor document and merges it into the catalogue.
    void setMinorData(CosmeticsData minor);
    void setUpcomingData(UpcomingData upcoming) { m_upcomingData = std::move(upcoming); }

    /// For each minor item in order: removes the first catalogue item with the same id and
    /// appends the minor item. Merging the same minor document twice gives the same list. Ids are
    /// looked up through a hash, so a large catalogue merges in time linear in both sizes.
    void mergeData();

    /// The merged catalogue.
    [[nodiscard]] const CosmeticsData& data() const { return m_data; }
    [[nodiscard]] const std::optional<CosmeticsData>& minorData() const { return m_minorData; }
    [[nodiscard]] const UpcomingData& upcomingData() const { return m_upcomingData; }
    [[nodiscard]] bool hasMajorData() const { return m_hasMajor; }

private:
    CosmeticsData m_data;
    std::optional<CosmeticsData> m_minorData;
    UpcomingData m_upcomingData;
    bool m_hasMajor = false;
};

} // namespace lantern
