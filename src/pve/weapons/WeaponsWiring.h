#pragma once

#include "pve/weapons/GearTicks.h"
#include "pve/weapons/Records.h"

#include <vector>

namespace lantern {

class MyTrapsListScript;
class MyWeaponsMiniListScript;
class TrapListScript;
class WeaponListScript;
struct CoreContext;

/// What the weapons subsystem offers the features wired after it: the collection-book summary
/// opens the small weapon list (`initWithSubList`) and the owned-trap list (`initWithSubList`)
/// on what a player is missing, counts the owned and booked ticks, and reads the catalogues the
/// lists were last handed.
struct WeaponsWired {
    MyWeaponsMiniListScript& myWeaponsMini;
    MyTrapsListScript& myTraps;
    const GearTicks& ticks;
    const WeaponListScript& weaponList;
    const TrapListScript& trapList;

    /// The weapon catalogue as last loaded; empty before the PvE data has loaded.
    [[nodiscard]] const std::vector<STWWeapon>& getSTWWeapons() const;
    /// The trap catalogue as last loaded; empty before the PvE data has loaded.
    [[nodiscard]] const std::vector<TrapInformation>& getTraps() const;
};

/// Wires the weapons and traps: both weapon comparisons over one offense bonus, the trap list
/// and a trap's detail panel, the owned-weapon, small weapon and owned-trap lists, the upgrade
/// calculator and the monster list with its page. Registers their panels and PvE menu entries,
/// and takes "stw_weapons", "traps" and "monsters" from the data store, the owned lists reading
/// their ticks again once the saved-data migration has moved them.
WeaponsWired wireWeapons(const CoreContext& core);

} // namespace lantern
