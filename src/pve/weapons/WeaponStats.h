#pragma once

#include "pve/weapons/Records.h"
#include "pve/weapons/WeaponStatRow.h"

#include <vector>

namespace lantern {

/// The derived stats of the weapon comparisons: which stats are read, how damage, average hits
/// and the DPS figures follow from them, and in which order the rows are listed.
class WeaponStats {
public:
    /// The value of the first stat named `statName` exactly; 0 when the weapon has none.
    [[nodiscard]] static double stat(const QString& statName, const STWWeapon& w);
    /// The damage factor of an offense bonus, (offense + 100) / 100, in single precision.
    [[nodiscard]] static double damageFactor(int offense);
    /// The average damage of a hit of damage `d` with crit chance `cc` and extra crit damage `cd`.
    [[nodiscard]] static double averageHit(double d, double cc, double cd);

    /// The rows of the ranged comparison, left weapon `w1`, right weapon `w2`, damage factor `f`.
    [[nodiscard]] static std::vector<StatInput> rangedRows(const STWWeapon& w1, const STWWeapon& w2, double f);
    [[nodiscard]] static std::vector<StatInput> meleeRows(const STWWeapon& w1, const STWWeapon& w2, double f);

    /// Percent rows show fractions as percentages: every "Crit" row, and in the ranged view
    /// the "Headshot" row.
    [[nodiscard]] static bool isPercentRow(const QString& label, bool ranged);
};

} // namespace lantern
