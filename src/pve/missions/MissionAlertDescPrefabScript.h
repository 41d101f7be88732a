#pragma once

#include "pve/missions/MissionCardScript.h"
#include "pve/missions/Records.h"

namespace lantern {

/// The one-line mission card: mini-boss alerts, storm missions, and group missions without
/// alert rewards.
class MissionAlertDescPrefabScript : public MissionCardScript {
public:
    using MissionCardScript::MissionCardScript;

    /// Fills the card from `alert`; a group card shows the mission's own rewards, any other card
    /// its alert rewards.
    void init(const MissionData& alert, bool isGroup);
};

} // namespace lantern
