#pragma once

#include "pve/missions/MissionFilter.h"

#include <QtQml/qqmlregistration.h>

namespace lantern {

/// The filter panel of the mini-boss alert list: four zones, item rewards, rarities, re-perk and
/// perk-up. Legendary and V-Bucks rewards are always shown.
class AlertFiltersScript : public lantern::MissionFilter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The mission controller holds its filters")
public:
    explicit AlertFiltersScript(PrefStore& prefs, QObject* parent = nullptr);

    [[nodiscard]] bool isRewardOnName(const QString& rewards) const override;

    void rewardToggledSchXP(bool on);
    void rewardToggledHeroXP(bool on);
    void rewardToggledSurvXP(bool on);
    void rewardToggledMiniLlama(bool on);
    void rewardToggledDrops(bool on);
    void rewardToggledBottles(bool on);
    void rewardToggledEyes(bool on);
    void rewardToggledShards(bool on);
    void rewardToggledRare(bool on);
    void rewardToggledEpic(bool on);
    void rewardToggledRePerkc(bool on);
    void rewardToggledPerkUp(bool on);

protected:
    /// Event zones follow the Stonewood toggle.
    [[nodiscard]] bool isOtherZoneOn(const QString& zoneName) const override;
};

} // namespace lantern
