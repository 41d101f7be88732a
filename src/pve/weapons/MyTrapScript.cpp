/*
 * Fills one row from a trap and a rarity, then leaves the ticks to GearFlags. init() should run
 * before QML reads the row, because its own properties are CONSTANT and announce no later change.
 */
#include "pve/weapons/MyTrapScript.h"

#include "pve/weapons/RarityPalette.h"

namespace lantern {

MyTrapScript::MyTrapScript(PrefStore& prefs, const RarityPalette& palette, QObject* parent)
    : GearFlags(prefs, parent)
    , m_palette(palette)
{
}

void MyTrapScript::init(const TrapInformation& trap, int rarity, bool firstOfTrap)
{
    m_title = trap.title;
    m_rarity = rarity;
    m_rarityName = m_palette.nameFor(rarity);
    m_color = m_palette.colorFor(rarity);
    m_firstOfTrap = firstOfTrap;
    setKeys(trap.getOwnedKey(rarity), trap.getBookedKey(rarity));
}

} // namespace lantern
