#pragma once

#include "pve/missions/MissionCardScript.h"
#include "pve/missions/Records.h"

namespace lantern {

/// The two-line mission card of a group mission with alert rewards: the mission's own rewards on
/// one line and the alert rewards on the other, each with its icon.
class MissionMegaAlertDescPrefabScript : public MissionCardScript {
public:
    using MissionCardScript::MissionCardScript;

    void init(const MissionData& alert);
};

} // namespace lantern
