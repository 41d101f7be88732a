/*
 * Asks a weapon, or a trap at one rarity, for its two preference keys and reads both from the
 * store on each call. Nothing is cached, so no refresh is needed.
 */
#include "pve/weapons/GearTicks.h"

#include "platform/PrefStore.h"

namespace lantern {

GearTicks::GearTicks(const PrefStore& prefs)
    : m_prefs(prefs)
{
}

GearTicks::Ticks GearTicks::weapon(const STWWeapon& weapon) const
{
    return read(weapon.GetOwnedKey(), weapon.GetBookedKey());
}

GearTicks::Ticks GearTicks::trap(const TrapInformation& trap, int rarity) const
{
    return read(trap.getOwnedKey(rarity), trap.getBookedKey(rarity));
}

GearTicks::Ticks GearTicks::read(const QString& ownedKey, const QString& bookedKey) const
{
    return { m_prefs.isFlagSet(ownedKey), m_prefs.isFlagSet(bookedKey) };
}

} // namespace lantern
