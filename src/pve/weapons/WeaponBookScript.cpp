/*
 * Fills a row from a weapon record: its texts, its rarity colour, whether the booked toggle shows,
 * and the two keys handed to the base class for the flags.
 */
#include "pve/weapons/WeaponBookScript.h"

#include "pve/weapons/RarityPalette.h"

namespace lantern {

WeaponBookScript::WeaponBookScript(PrefStore& prefs, const RarityPalette& palette, QObject* parent)
    : GearFlags(prefs, parent)
    , m_palette(palette)
{
}

void WeaponBookScript::init(const STWWeapon& weapon, bool includeSource)
{
    m_weaponName = weapon.name;
    m_name = weapon.name;
    // A weapon without a page gets no second line even when one is asked for; m_weaponName stays
    // plain either way.
    if (includeSource && !weapon.cbPage.isEmpty()) {
        m_name += QLatin1String(kPageLinePrefix) + weapon.cbPage + QLatin1String(kPageLineSuffix);
        m_page = weapon.cbPage;
    }
    m_rarity = weapon.rarity;
    m_color = m_palette.colorFor(weapon.rarity);
    // A unique weapon has no collection-book slot to book.
    m_bookedVisible = !weapon.unique;
    setKeys(weapon.GetOwnedKey(), weapon.GetBookedKey());
}

} // namespace lantern
