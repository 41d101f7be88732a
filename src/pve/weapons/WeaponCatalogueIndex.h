#pragma once

#include "pve/weapons/Records.h"

#include <QHash>
#include <QStringList>
#include <vector>

namespace lantern {

/// The weapons of one comparison (ranged or melee) as its pickers look them up: by category,
/// by the name with rarity, and the sorted names for the search fields.
class WeaponCatalogueIndex {
public:
    /// Rebuilds the index from `weapons` (kept in data order). With `sortCategories` the
    /// categories are sorted, otherwise listed in order of first appearance.
    void build(std::vector<STWWeapon> weapons, bool sortCategories);

    [[nodiscard]] const std::vector<STWWeapon>& weapons() const { return m_weapons; }
    [[nodiscard]] const QStringList& categories() const { return m_categories; }
    /// The weapons of a category in data order; empty for an unknown category.
    [[nodiscard]] const std::vector<const STWWeapon*>& inCategory(const QString& category) const;
    /// The weapon listed under `nameWithRarity`; none when there is no such weapon.
    [[nodiscard]] const STWWeapon* byName(const QString& nameWithRarity) const;
    /// Every name with rarity, sorted.
    [[nodiscard]] const QStringList& names() const { return m_names; }

private:
    std::vector<STWWeapon> m_weapons;
    QStringList m_categories;
    QHash<QString, std::vector<const STWWeapon*>> m_categoryMap;
    QHash<QString, const STWWeapon*> m_weaponsMap;
    QStringList m_names;
};

} // namespace lantern
