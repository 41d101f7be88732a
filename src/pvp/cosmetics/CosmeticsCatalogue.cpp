#include "pvp/cosmetics/CosmeticsCatalogue.h"

#include "data/DataControlScript.h"

#include <QHash>

namespace lantern {

void CosmeticsCatalogue::feedFrom(DataControlScript& store, std::function<void(const CosmeticsCatalogue&)> changed)
{
    const auto notify = [this, changed = std::move(changed)] {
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
    if (!m_minorData || m_minorData->cosmetics.empty()) {
        return;
    }
    const std::vector<CosmeticsResponse>& minor = m_minorData->cosmetics;
    std::vector<CosmeticsResponse>& items = m_data.cosmetics;

    // Positions run over the catalogue followed by the minor items as they are appended. For every
    // id the minor set names, the live positions holding it are chained in list order (head to
    // tail), so "remove the first item with this id" is dropping the chain's head and "append" is
    // adding at its tail: linear in both sizes, with the same result as searching the list anew
    // for every minor item.
    struct Chain {
        int head = -1;
        int tail = -1;
    };
    QHash<QString, Chain> chains;
    chains.reserve(qsizetype(minor.size()));
    for (const CosmeticsResponse& item : minor) {
        chains.insert(item.id, Chain {});
    }
    const int majorCount = int(items.size());
    const int total = majorCount + int(minor.size());
    std::vector<int> next(size_t(total), -1);
    std::vector<bool> removed(size_t(total), false);
    const auto append = [&](Chain& chain, int position) {
        if (chain.tail >= 0) {
            next[size_t(chain.tail)] = position;
        } else {
            chain.head = position;
        }
        chain.tail = position;
    };
    for (int i = 0; i < majorCount; ++i) {
        const auto it = chains.find(items[size_t(i)].id);
        if (it != chains.end()) {
            append(*it, i);
        }
    }
    for (int m = 0; m < int(minor.size()); ++m) {
        Chain& chain = chains[minor[size_t(m)].id];
        if (chain.head >= 0) {
            removed[size_t(chain.head)] = true;
            chain.head = next[size_t(chain.head)];
            if (chain.head < 0) {
                chain.tail = -1;
            }
        }
        append(chain, majorCount + m);
    }

    // Close the gaps in place (a second catalogue-sized vector would cost more than the merge),
    // then append the minor items that no later minor item replaced.
    int kept = 0;
    for (int i = 0; i < majorCount; ++i) {
        if (!removed[size_t(i)]) {
            if (kept != i) {
                items[size_t(kept)] = std::move(items[size_t(i)]);
            }
            ++kept;
        }
    }
    items.erase(items.begin() + kept, items.end());
    for (int m = 0; m < int(minor.size()); ++m) {
        if (!removed[size_t(majorCount + m)]) {
            items.push_back(minor[size_t(m)]);
        }
    }
}

} // namespace lantern
