#pragma once

#include "pve/collection/RewardTrackScript.h"

namespace lantern {

struct DailyReward;

/// The daily login rewards, seven pages of 50 days.
class DailyRewardsScript : public RewardTrackScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the collection book's wiring")
public:
    DailyRewardsScript(ColorResolveScript& colors, Panel* panel, QObject* parent = nullptr);
    /// The shipped list, in day order.
    void setData(const std::vector<DailyReward>& rewards);
};

} // namespace lantern
