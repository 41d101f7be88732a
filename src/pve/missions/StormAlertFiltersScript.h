#pragma once

#include "pve/missions/MissionFilter.h"

#include <QtQml/qqmlregistration.h>

namespace lantern {

/// The filter panel of the storm-mission list: four zones, storm items, the three elemental
/// perk rewards, re-perk and perk-up. It has no rule for legendary rewards and none for rarities.
class StormAlertFiltersScript : public lantern::MissionFilter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The mission controller holds its filters")
public:
    explicit StormAlertFiltersScript(PrefStore& prefs, QObject* parent = nullptr);

    [[nodiscard]] bool isRewardOnName(const QString& rewards) const override;

    void rewardToggledDrops(bool on);
    void rewardToggledBottles(bool on);
    void rewardToggledEyes(bool on);
    void rewardToggledShards(bool on);
    void filterToggledAmp(bool on);
    void filterToggledFrost(bool on);
    void filterToggledFire(bool on);
    void rewardToggledRePerkc(bool on);
    void rewardToggledPerkUp(bool on);

protected:
    /// Event zones follow the Stonewood toggle.
    [[nodiscard]] bool isOtherZoneOn(const QString& zoneName) const override;
};

} // namespace lantern
