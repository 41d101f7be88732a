#pragma once

#include "pve/missions/MissionFilter.h"

#include <QtQml/qqmlregistration.h>

namespace lantern {

/// The filter of the storm-mission list: four zones, storm items, the three elemental perk
/// rewards, re-perk and perk-up. It has no rule for legendary rewards and none for rarities;
/// event zones follow Stonewood.
class StormAlertFiltersScript final : public lantern::MissionFilter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The mission controller holds its filters")
public:
    explicit StormAlertFiltersScript(PrefStore& prefs, QObject* parent = nullptr);

    /// Its toggles and reward test.
    [[nodiscard]] static const MissionFilterTable& stormTable();
};

} // namespace lantern
