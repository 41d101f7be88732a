/*
 * Fills a picker cell from a weapon or an item record; init() stores the flag and the record
 * first, because lookUp() reads both to choose the icon.
 */
#include "pvp/map/PvPImgWepPrefabScript.h"

#include "pvp/map/PvPArt.h"

namespace lantern {

void PvPImgWepPrefabScript::init(const PvPWeapon& weapon, PvPArt& art)
{
    m_isWeapon = true;
    m_weapon = weapon;
    m_icon = lookUp(art);
    m_card = art.rarityCard(weapon.rarity);
}

void PvPImgWepPrefabScript::init(const PvPItem& item, PvPArt& art)
{
    m_isWeapon = false;
    m_item = item;
    m_icon = lookUp(art);
    m_card = art.rarityCard(item.rarity);
}

QString PvPImgWepPrefabScript::lookUp(PvPArt& art) const
{
    return m_isWeapon ? art.brWeapon(m_weapon.img) : art.brItem(m_item.img);
}

bool PvPImgWepPrefabScript::reloadIcon(PvPArt& art)
{
    // Only the icon is asked for again; the card stays as init() found it.
    QString icon = lookUp(art);
    if (icon == m_icon) {
        return false;
    }
    m_icon = std::move(icon);
    return true;
}

} // namespace lantern
