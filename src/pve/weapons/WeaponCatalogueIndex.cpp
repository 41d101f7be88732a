/*
 * Owns the weapons and builds lookup tables that point into that storage, by category and by name
 * with rarity. Each build replaces everything, so weapon pointers obtained before it must not be
 * used afterwards.
 */
#include "pve/weapons/WeaponCatalogueIndex.h"

#include "platform/Log.h"
#include "pve/weapons/WeaponBookLabels.h"

namespace lantern {

void WeaponCatalogueIndex::build(std::vector<STWWeapon> weapons, bool sortCategories)
{
    // Has to come first: the maps below store addresses of this vector's elements.
    m_weapons = std::move(weapons);
    m_categoryMap.clear();
    m_weaponsMap.clear();
    m_names.clear();
    m_categories = WeaponBookLabels::categoriesOf(m_weapons);
    if (sortCategories) {
        WeaponBookLabels::sort(m_categories);
    }
    for (const STWWeapon& w : m_weapons) {
        const QString name = w.GetNameWithRarity();
        // Done before the duplicate check, so a weapon listed twice still appears twice in its
        // category, while its name is listed once.
        m_categoryMap[w.weaponCategory].push_back(&w);
        if (m_weaponsMap.contains(name)) {
            // A malformed catalogue: the search finds the first weapon of that name.
            Log::warning(QStringLiteral("weapons"), QStringLiteral("Weapon listed twice: ") + name);
            continue;
        }
        m_weaponsMap.insert(name, &w);
        m_names << name;
    }
    WeaponBookLabels::sort(m_names);
}

const std::vector<const STWWeapon*>& WeaponCatalogueIndex::inCategory(const QString& category) const
{
    // Static, so the reference returned for an unknown category stays valid after the call.
    static const std::vector<const STWWeapon*> none;
    const auto it = m_categoryMap.constFind(category);
    return it == m_categoryMap.constEnd() ? none : *it;
}

const STWWeapon* WeaponCatalogueIndex::byName(const QString& nameWithRarity) const
{
    return m_weaponsMap.value(nameWithRarity, nullptr);
}

} // namespace lantern
