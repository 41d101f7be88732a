/*
 * Copies one weapon's display data into the fields the view reads, looking up its colour and
 * pictures on the way.
 */
#include "pve/weapons/ComparedWeapon.h"

#include "pve/weapons/GearPictures.h"
#include "pve/weapons/IngredientSlots.h"
#include "pve/weapons/RarityPalette.h"

namespace lantern {

void ComparedWeapon::show(const STWWeapon& w, bool withAmmo, const GearPictures& pictures, const RarityPalette& palette)
{
    m_shown = true;
    m_name = w.name;
    m_rarity = w.rarity;
    m_nameColor = palette.colorFor(w.rarity);
    m_picture = pictures.itemType(w.weaponCategory);
    m_ammoVisible = withAmmo;
    // Emptied when ammunition is not shown, so the previous weapon's type does not linger.
    m_ammoType = withAmmo ? w.ammoType : QString();
    m_ammoPicture = withAmmo ? pictures.ammo(w.ammoType) : QString();
    m_ingredients = IngredientSlots::fill(w.recipe, pictures);
    // Comes last, so bindings see one complete weapon.
    Q_EMIT changed();
}

} // namespace lantern
