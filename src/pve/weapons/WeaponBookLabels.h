#pragma once

#include "pve/weapons/Records.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace lantern {

/// The collection-book label of a weapon, by which the pickers list weapon types and the
/// owned-weapon list groups its rows. A weapon on a category's page is labelled with its
/// section ("Burst Rifles"); a weapon on any other page (an event's) with that page. Section
/// labels are listed first, then page labels, each group sorted.
class WeaponBookLabels {
public:
    struct Label {
        QString text;
        bool fromSection = false;
    };

    /// The label of `w` given the category names that count as category pages.
    [[nodiscard]] static Label label(const STWWeapon& w, const QStringList& categories);
    /// The distinct labels of `weapons`, section labels sorted, then page labels sorted.
    [[nodiscard]] static QStringList ordered(
        const std::vector<const STWWeapon*>& weapons, const QStringList& categories);
    /// The weapons grouped by label in that order, data order inside a group.
    [[nodiscard]] static std::vector<std::pair<QString, std::vector<const STWWeapon*>>> grouped(
        const std::vector<const STWWeapon*>& weapons, const QStringList& categories);
    /// Sorts in the user's culture-aware order.
    static void sort(QStringList& list);
    /// The distinct categories of `weapons` in order of first appearance.
    [[nodiscard]] static QStringList categoriesOf(const std::vector<STWWeapon>& weapons);
};

} // namespace lantern
