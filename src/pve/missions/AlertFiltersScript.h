#pragma once

#include "pve/missions/MissionFilter.h"

#include <QtQml/qqmlregistration.h>

namespace lantern {

/// The filter of the mini-boss alert list: four zones, item rewards, rarities, re-perk and
/// perk-up. Legendary and V-Bucks rewards are always shown; event zones follow Stonewood.
class AlertFiltersScript final : public lantern::MissionFilter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The mission controller holds its filters")
public:
    explicit AlertFiltersScript(PrefStore& prefs, QObject* parent = nullptr);

    /// Its toggles and reward test.
    [[nodiscard]] static const MissionFilterTable& alertTable();
};

} // namespace lantern
