#pragma once

#include "pve/missions/MissionFilter.h"

#include <QtQml/qqmlregistration.h>

namespace lantern {

/// The filter panel of the group-mission list: four zones, the items of the mission's own
/// rewards, the items of its alert rewards, two rarity toggles shared by both, re-perk and
/// perk-up. Zones outside the four main ones are always shown.
class GroupMissionFiltersScript : public lantern::MissionFilter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The mission controller holds its filters")
public:
    explicit GroupMissionFiltersScript(PrefStore& prefs, QObject* parent = nullptr);

    /// The test of a group mission's own rewards.
    [[nodiscard]] bool isRewardOnName(const QString& rewards) const override;
    /// The test of a group mission's alert rewards.
    [[nodiscard]] bool isAlertOnName(const QString& rewards) const;

    void rewardToggledSchXP(bool on);
    void rewardToggledHeroXP(bool on);
    void rewardToggledSurvXP(bool on);
    void rewardToggledMiniLlama(bool on);
    void rewardToggledDrops(bool on);
    void rewardToggledBottles(bool on);
    void rewardToggledEyes(bool on);
    void rewardToggledShards(bool on);
    void alertRewardToggledSchXP(bool on);
    void alertRewardToggledHeroXP(bool on);
    void alertRewardToggledSurvXP(bool on);
    void alertRewardToggledMiniLlama(bool on);
    void alertRewardToggledDrops(bool on);
    void alertRewardToggledBottles(bool on);
    void alertRewardToggledEyes(bool on);
    void alertRewardToggledShards(bool on);
    void alertRewardToggledRare(bool on);
    void alertRewardToggledEpic(bool on);
    void alertRewardToggledRePerkc(bool on);
    void alertRewardToggledPerkUp(bool on);

protected:
    /// Shown, with a warning in the log.
    [[nodiscard]] bool isOtherZoneOn(const QString& zoneName) const override;
};

} // namespace lantern
