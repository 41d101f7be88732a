/*
 * Keeps the complete weapon catalogue and puts off building the pickers until the screen is
 * opened. initList only stores the new list and drops the loaded flag; loadAndShow sees the
 * dropped flag, deals the weapons out to the ranged and melee pickers, and then opens the panel.
 */
#include "pve/weapons/WeaponListScript.h"

#include "app/Panel.h"

namespace lantern {

WeaponListScript::WeaponListScript(
    WeaponComparisonScript& ranged, MeleeWeaponListScript& melee, Panel* screen, QObject* parent)
    : WeaponPickerScript(ranged, true, QStringLiteral("r1"), QStringLiteral("r2"), parent)
    , m_melee(melee)
    , m_screen(screen)
{
}

void WeaponListScript::initList(std::vector<STWWeapon> stwWeapons)
{
    m_stwWeapons = std::move(stwWeapons);
    if (m_loaded) {
        m_loaded = false;
        Q_EMIT loadedChanged();
    }
}

void WeaponListScript::loadAndShow()
{
    if (!m_loaded) {
        std::vector<STWWeapon> ranged;
        std::vector<STWWeapon> melee;
        for (const STWWeapon& w : m_stwWeapons) {
            (w.isRanged() ? ranged : melee).push_back(w);
        }
        m_melee.initDD(std::move(melee));
        initDD(std::move(ranged));
        // Each rebuild brings both views back to drop-downs, even if search fields were showing.
        SetSelector(true);
        m_loaded = true;
        Q_EMIT loadedChanged();
    }
    if (m_screen) {
        m_screen->open();
    }
}

void WeaponListScript::SetSelector(bool dd)
{
    setSelectorMode(dd);
    m_melee.setSelectorMode(dd);
}

} // namespace lantern
