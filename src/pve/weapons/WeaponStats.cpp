/*
 * Turns the raw stats of two weapons into the ordered rows of a comparison table. For each weapon
 * the shared figures (damage, average hit, rate) are worked out once, then the rule table of the
 * weapon kind is walked and each rule reads both weapons. The order of a rule table is the order
 * of the rows, and a stat a weapon lacks counts as 0 throughout.
 */
#include "pve/weapons/WeaponStats.h"

#include <array>
#include <functional>

namespace lantern {
namespace {

    // Stat keys are compared as Latin-1 views, so a recompute makes no text copies.
    double statOf(const STWWeapon& w, QLatin1String key)
    {
        for (const StatRowData& row : w.stats) {
            if (row.stat == key) {
                return row.value;
            }
        }
        // A missing stat cannot be told from one stored as 0, which matters where it is a divisor.
        return 0;
    }

    /// The figures of one weapon that its rows are made of.
    struct Figures {
        double damage = 0; // per shot or swing, with the offense bonus
        double average = 0; // average hit with crits
        double rate = 0; // shots or swings per second
    };

    // Works out damage first because the average hit is built on it. With DmgPB 20, a factor of
    // 1.5 and 10 bullets per cartridge, a ranged weapon gets 20 * 1.5 * 10 = 300 damage; a ranged
    // weapon without the BulletsPerCartridge stat gets 0.
    Figures figures(const STWWeapon& w, double f, bool ranged)
    {
        Figures out;
        out.damage = statOf(w, QLatin1String("DmgPB")) * f;
        if (ranged) {
            out.damage *= statOf(w, QLatin1String("BulletsPerCartridge"));
        }
        out.average = WeaponStats::averageHit(out.damage, statOf(w, QLatin1String("DiceCritChance")),
            statOf(w, QLatin1String("DiceCritDamageMultiplier")));
        out.rate = statOf(w, ranged ? QLatin1String("FiringRate") : QLatin1String("AttackSpeed"));
        return out;
    }

    /// One row of the table: its label, how it reads a weapon, the better direction, decimals.
    struct RowRule {
        const char* label;
        std::function<double(const STWWeapon&, const Figures&)> value;
        bool highIsGood;
        int digits;
    };

    // The rule keeps the bare pointer, not a copy of the text, so the key must outlive the static
    // tables; string literals do.
    std::function<double(const STWWeapon&, const Figures&)> plain(const char* key)
    {
        return [key](const STWWeapon& w, const Figures&) { return statOf(w, QLatin1String(key)); };
    }

    // A durability of 375 at 0.25 per use gives 1500 uses. With no durability per use the division
    // gives infinity, or NaN when the durability is 0 too; the bars of WeaponStatRow have a case
    // for both.
    double shotsPerCraft(const STWWeapon& w, const Figures&)
    {
        return statOf(w, QLatin1String("Durability")) / statOf(w, QLatin1String("DurabilityPerUse"));
    }

    const std::vector<RowRule>& rangedRules()
    {
        // Built once, on first use. The labels carry meaning: isPercentRow looks for Crit and
        // Headshot in them, and the ammunition row must use kAmmoCost for its difference to stay
        // uncoloured.
        static const std::vector<RowRule> rules {
            { "Basic DPS", [](const STWWeapon&, const Figures& f) { return f.damage * f.rate; }, true, 1 },
            { "Damage", [](const STWWeapon&, const Figures& f) { return f.damage; }, true, 1 },
            { "Fire Rate", plain("FiringRate"), true, 1 },
            { "Crit Chance", plain("DiceCritChance"), true, 1 },
            { "Crit Damage", plain("DiceCritDamageMultiplier"), true, 1 },
            { "Headshot Multi", plain("HeadshotMulti"), true, 1 },
            { "Mag Size", plain("ClipSize"), true, 1 },
            { "Reload", plain("ReloadTime"), false, 1 },
            { "Range", plain("RngLong"), true, 1 },
            { "Impact", plain("ImpactDmgPB"), true, 1 },
            { "Durability", plain("Durability"), true, 1 },
            { "Spread", plain("Spread"), false, 3 },
            { "Dura cost/shot", plain("DurabilityPerUse"), false, 3 },
            { "Shots per craft", shotsPerCraft, true, 0 },
            { WeaponStatRow::kAmmoCost, plain("AmmoCostPerFire"), true, 1 },
            { "Env Dmg", plain("EnvDmgPB"), true, 1 },
            { "Avg Hit Damage", [](const STWWeapon&, const Figures& f) { return f.average; }, true, 1 },
            { "Avg DPS", [](const STWWeapon&, const Figures& f) { return f.average * f.rate; }, true, 1 },
            { "Effective DPS",
                [](const STWWeapon& w, const Figures& f) {
                    // Average DPS over whole magazines, reloads included.
                    const double shots
                        = statOf(w, QLatin1String("ClipSize")) / statOf(w, QLatin1String("AmmoCostPerFire"));
                    // A magazine of 30 at 1 ammo per shot, 10 shots per second, a 2 second reload
                    // and an average hit of 100 give 100 * 30 / (3 + 2) = 600, against an Avg DPS
                    // of 1000.
                    return f.average * shots / (shots / f.rate + statOf(w, QLatin1String("ReloadTime")));
                },
                true, 1 },
        };
        return rules;
    }

    const std::vector<RowRule>& meleeRules()
    {
        static const std::vector<RowRule> rules {
            { "Basic DPS", [](const STWWeapon&, const Figures& f) { return f.damage * f.rate; }, true, 1 },
            { "Damage", [](const STWWeapon&, const Figures& f) { return f.damage; }, true, 1 },
            { "Attack Speed", plain("AttackSpeed"), true, 1 },
            { "Crit Chance", plain("DiceCritChance"), true, 1 },
            { "Crit Damage", plain("DiceCritDamageMultiplier"), true, 1 },
            { "Impact", plain("ImpactDmgPB"), true, 1 },
            { "Durability", plain("Durability"), true, 1 },
            { "Avg Hit Damage", [](const STWWeapon&, const Figures& f) { return f.average; }, true, 1 },
            { "Avg DPS", [](const STWWeapon&, const Figures& f) { return f.average * f.rate; }, true, 1 },
            { "Env Dmg", plain("EnvDmgPB"), true, 1 },
            { "Dura cost/swing", plain("DurabilityPerUse"), false, 3 },
            { "Swings per craft", shotsPerCraft, true, 0 },
        };
        return rules;
    }

    std::vector<StatInput> rows(
        const std::vector<RowRule>& rules, const STWWeapon& w1, const STWWeapon& w2, double f, bool ranged)
    {
        const Figures f1 = figures(w1, f, ranged);
        const Figures f2 = figures(w2, f, ranged);
        std::vector<StatInput> out;
        out.reserve(rules.size());
        for (const RowRule& rule : rules) {
            out.push_back({ QString::fromLatin1(rule.label), rule.value(w1, f1), rule.value(w2, f2), rule.highIsGood,
                rule.digits });
        }
        return out;
    }

} // namespace

double WeaponStats::stat(const QString& statName, const STWWeapon& w)
{
    for (const StatRowData& row : w.stats) {
        if (row.stat == statName) {
            return row.value;
        }
    }
    return 0;
}

double WeaponStats::damageFactor(int offense)
{
    // The sum is taken in 64 bits so that no offense value can overflow it.
    const float factor = float(qint64(offense) + 100) / 100.0f;
    // Widening keeps the single-precision rounding: an offense of 133 gives about 2.3299999, not
    // 2.33.
    return double(factor);
}

// Weighs critical and normal hits by their chance; cd is the extra on top of a normal hit. For d
// 100, cc 0.25 and cd 0.5 the two parts are 3750 and 7500, so the result is 112.5.
double WeaponStats::averageHit(double d, double cc, double cd)
{
    return (cc * d * (cd + 1) * 100 + d * (1 - cc) * 100) / 100;
}

std::vector<StatInput> WeaponStats::rangedRows(const STWWeapon& w1, const STWWeapon& w2, double f)
{
    return rows(rangedRules(), w1, w2, f, true);
}

std::vector<StatInput> WeaponStats::meleeRows(const STWWeapon& w1, const STWWeapon& w2, double f)
{
    return rows(meleeRules(), w1, w2, f, false);
}

// The match is by substring and case-sensitive, so a new label containing Crit becomes a percent
// row in both views.
bool WeaponStats::isPercentRow(const QString& label, bool ranged)
{
    return label.contains(QLatin1String("Crit")) || (ranged && label.contains(QLatin1String("Headshot")));
}

} // namespace lantern
