/*
 * Resolves a chip's ticks, then derives its colour, initial and spoken label from the rarity and
 * the two flags.
 */
#include "pve/heroes/CBStatusItemScript.h"

#include "pve/heroes/HeroTicks.h"
#include "pve/heroes/HeroVisuals.h"

namespace lantern {

void CBStatusItemScript::init(const HeroV2& hero, int rarityValue, const HeroTicks& ticks, const HeroVisuals& visuals)
{
    init(rarityValue, ticks.isOwned(hero, rarityValue), ticks.isBooked(hero, rarityValue), visuals);
}

void CBStatusItemScript::init(int rarityValue, bool ownedValue, bool bookedValue, const HeroVisuals& visuals)
{
    rarity = rarityValue;
    owned = ownedValue;
    booked = bookedValue;
    color = visuals.rarityColor(rarityValue);
    initial = visuals.rarityName(rarityValue).left(1);
    // The label reads the owned and booked members, so they must be assigned first. A rarity named
    // "Rare" that is owned but not booked gives "Rare: owned, not booked".
    label = visuals.rarityName(rarityValue) + (owned ? QStringLiteral(": owned") : QStringLiteral(": not owned"))
        + (booked ? QStringLiteral(", booked") : QStringLiteral(", not booked"));
}

} // namespace lantern
