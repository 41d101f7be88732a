/*
 * Stores what one side shows, each setter writing its group of fields before it emits that group's
 * signal, so that listeners read the new values. The signals are sent even when the values have
 * not changed.
 */
#include "pvp/map/PvPWeaponSide.h"

namespace lantern {

void PvPWeaponSide::setSelection(int categoryIndex, QStringList weaponOptions, int weaponIndex)
{
    m_categoryIndex = categoryIndex;
    m_weaponOptions = std::move(weaponOptions);
    m_weaponIndex = weaponIndex;
    Q_EMIT selectionChanged();
}

void PvPWeaponSide::setWeaponIndex(int index)
{
    m_weaponIndex = index;
    Q_EMIT selectionChanged();
}

void PvPWeaponSide::setWeapon(std::optional<PvPWeapon> weapon)
{
    m_weapon = std::move(weapon);
    Q_EMIT weaponChanged();
}

void PvPWeaponSide::setPlate(const QString& name, const QColor& color)
{
    m_name = name;
    m_color = color;
    Q_EMIT plateChanged();
}

void PvPWeaponSide::setPicture(const QString& icon, const QString& card)
{
    m_icon = icon;
    m_card = card;
    Q_EMIT pictureChanged();
}

} // namespace lantern
