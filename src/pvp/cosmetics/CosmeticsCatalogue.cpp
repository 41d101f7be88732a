#include "pvp/cosmetics/CosmeticsCatalogue.h"

#include "data/DataControlScript.h"

#include <algorithm>

namespace lantern {

void CosmeticsCatalogue::feedFrom(DataControlScript& store, std::function<void(const CosmeticsCatalogue&)> changed)
{
    const auto notify = [this, changed] {
        if (changed) {
            changed(*this);
        }
    };
    store.onDocument<CosmeticsData>(QStringLiteral("cosmetics-major"), [this, notify](const CosmeticsData& major) {
        setMajorData(major);
        notify();
    });
    store.onDocument<CosmeticsData>(QStringLiteral("cosmetics-minor"), [this, notify](const CosmeticsData& minor) {
        setMinorData(minor);
        notify();
    });
    store.onDocument<UpcomingData>(QStringLiteral("cosmetics-upcoming"), [this, notify](const UpcomingData& upcoming) {
        setUpcomingData(upcoming);
        notify();
    });
}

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
