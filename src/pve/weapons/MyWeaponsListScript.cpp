/*
 * Sorts the weapon catalogue into categories and shows one category at a time as groups of rows.
 * The first loadAndShow() after a hand-over builds the category map and selects entry 0; later
 * openings only refresh the ticks. Picking a category replaces the groups from the map without
 * touching the catalogue.
 */
#include "pve/weapons/MyWeaponsListScript.h"

#include "app/Panel.h"
#include "pve/weapons/WeaponBookLabels.h"
#include "pve/weapons/WeaponGroupScript.h"

namespace lantern {

MyWeaponsListScript::MyWeaponsListScript(PrefStore& prefs, const RarityPalette& palette, Panel* panel, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_palette(palette)
    , m_panel(panel)
{
}

void MyWeaponsListScript::initList(std::vector<STWWeapon> weapons)
{
    // A list on screen keeps showing the catalogue it was built from until it is opened again.
    m_weapons = std::move(weapons);
    // `loaded` is announced through categoriesChanged(), so the signal goes out only when the flag
    // really drops.
    if (m_loaded) {
        m_loaded = false;
        Q_EMIT categoriesChanged();
    }
}

void MyWeaponsListScript::loadAndShow()
{
    if (m_loaded) {
        // Ticks set in another list since this one was built show here too.
        refreshFlags();
    } else {
        // The map keeps pointers into this copy, so the category picker still works on the old
        // list after initList() has replaced m_weapons.
        m_built = m_weapons;
        m_categories = WeaponBookLabels::categoriesOf(m_built);
        WeaponBookLabels::sort(m_categories);
        // Must follow the sort, because a list's position here is its category's index in
        // m_categories. It also drops the pointers into the previous m_built.
        m_categoryMap.assign(size_t(m_categories.size()), {});
        for (const STWWeapon& w : m_built) {
            // Relies on categoriesOf() having listed each weapon's category: indexOf() gives -1
            // for an absent one, which is no valid position in the map.
            m_categoryMap[size_t(m_categories.indexOf(w.weaponCategory))].push_back(&w);
        }
        m_loaded = true;
        Q_EMIT categoriesChanged();
        myWepCategoryChanged(0);
    }
    if (m_panel) {
        m_panel->open();
    }
}

void MyWeaponsListScript::myWepCategoryChanged(int index)
{
    if (index < 0 || index >= int(m_categoryMap.size())) {
        return;
    }
    m_categoryIndex = index;
    addMyWeps(m_categoryMap[size_t(index)]);
}

void MyWeaponsListScript::addMyWeps(const std::vector<const STWWeapon*>& weapons)
{
    removeGroups();
    double height = 0;
    // Page labels are decided over every category, ranged and melee.
    for (const auto& [label, members] : WeaponBookLabels::grouped(weapons, m_categories)) {
        auto* group = new WeaponGroupScript(m_prefs, m_palette, this);
        // Groups of 300 and 500 add up to 325 + 525 = 850, as the gap also follows the last group.
        height += group->init(label, members) + kGroupGap;
        m_groups.append(group);
    }
    m_contentHeight = height;
    Q_EMIT groupsChanged();
    Q_EMIT scrollToTop();
}

void MyWeaponsListScript::refreshFlags()
{
    for (QObject* group : std::as_const(m_groups)) {
        static_cast<WeaponGroupScript*>(group)->refreshFlags();
    }
}

void MyWeaponsListScript::removeGroups()
{
    for (QObject* group : std::as_const(m_groups)) {
        group->deleteLater();
    }
    m_groups.clear();
}

} // namespace lantern
