#pragma once

#include "pve/missions/MissionFilter.h"

#include <QtQml/qqmlregistration.h>

namespace lantern {

/// The filter of the group-mission list: four zones, the items of the mission's own rewards, the
/// items of its alert rewards, two rarity toggles shared by both, re-perk and perk-up. Zones
/// outside the four main ones are always shown.
class GroupMissionFiltersScript final : public lantern::MissionFilter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The mission controller holds its filters")
public:
    explicit GroupMissionFiltersScript(PrefStore& prefs, QObject* parent = nullptr);

    /// The test of a group mission's alert rewards (`isRewardOnName` tests its own rewards).
    [[nodiscard]] bool isAlertOnName(const QString& rewards) const { return passes(rewards, table().alertRules); }

    /// Its toggles and its two reward tests.
    [[nodiscard]] static const MissionFilterTable& groupTable();
};

} // namespace lantern
