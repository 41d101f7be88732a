#include "pvp/cosmetics/CosmeticsCatalogue.h"

#include <algorithm>

namespace lantern {

void CosmeticsCatalogue::setMajorData(CosmeticsData major)
{
    const bool hadMajor = m_hasMajor;
    m_data = std::move(major);
    m_hasMajor = true;
    if (hadMajor && m_minorData) {
        mergeData();
    }
}

void CosmeticsCatalogue::setMinorData(CosmeticsData minor)
{
    m_minorData = std::move(minor);
    mergeData();
}

void CosmeticsCatalogue::mergeData()
{
    if (!m_minorData) {
        return;
    }
    auto& items = m_data.cosmetics;
    for (const CosmeticsResponse& item : m_minorData->cosmetics) {
        const auto same = std::find(items.begin(), items.end(), item); // equality by id
        if (same != items.end()) {
            items.erase(same);
        }
        items.push_back(item);
    }
}

} // namespace lantern
