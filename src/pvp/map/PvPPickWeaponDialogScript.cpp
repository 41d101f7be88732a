/*
 * Offers the weapons of every family in one picker that serves both sides of a comparison. show
 * records which side is being chosen, and that flag is kept until a tap reaches weaponChosen,
 * which passes it to the caller with the weapon.
 */
#include "pvp/map/PvPPickWeaponDialogScript.h"

#include "app/Panel.h"
#include "pvp/map/PvPWeaponListScript.h"

namespace lantern {

PvPPickWeaponDialogScript::PvPPickWeaponDialogScript(PvPArt& art, Scheduler& scheduler, Panel* panel, QObject* parent)
    : QObject(parent)
    , m_cells(art, scheduler)
    , m_panel(panel)
{
    m_cells.setOnTap([this](const PvPImgWepPrefabScript& cell) { weaponChosen(cell.weapon()); });
}

Panel* PvPPickWeaponDialogScript::panel() const
{
    return m_panel;
}

void PvPPickWeaponDialogScript::init(const std::vector<PvPWeaponType>& types, PvPWeaponListScript* caller)
{
    m_caller = caller;
    // The families are flattened in data order; build then moves the vaulted weapons behind the
    // others, across family borders.
    std::vector<const PvPWeapon*> weapons;
    for (const PvPWeaponType& type : types) {
        for (const PvPWeapon& weapon : type.weapons) {
            weapons.push_back(&weapon);
        }
    }
    m_cells.build(weapons);
}

void PvPPickWeaponDialogScript::show(bool isWeapon1)
{
    m_isWeapon1 = isWeapon1;
    Q_EMIT slotChanged();
    if (m_panel) {
        m_panel->open();
    }
}

void PvPPickWeaponDialogScript::weaponChosen(const PvPWeapon& weapon)
{
    if (m_caller) {
        m_caller->weaponPicked(m_isWeapon1, weapon);
    }
    if (m_panel) {
        m_panel->close();
    }
}

} // namespace lantern
