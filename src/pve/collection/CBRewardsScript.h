#pragma once

#include "pve/collection/RewardTrackScript.h"

namespace lantern {

struct CBReward;

/// The collection-book level rewards, ten pages of 50 levels.
class CBRewardsScript : public RewardTrackScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the collection book's wiring")
public:
    CBRewardsScript(ColorResolveScript& colors, Panel* panel, QObject* parent = nullptr);
    /// The shipped list, in level order.
    void initList(const std::vector<CBReward>& cbRewards);
};

} // namespace lantern
