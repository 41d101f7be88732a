/*
 * Tests how weapon stats become written rows. WeaponStats reads the stats of two weapons by name
 * and computes one StatInput per row, with damage scaled by a factor that comes from the parsed
 * offense text. WeaponStatRow::make then rounds both values and derives difference, verdict,
 * colour and bar lengths from the rounded ones, while NumberText writes them in a locale. Small
 * tables check the steps by themselves, and a few checks run from the weapon to the finished row.
 */
#include "pve/weapons/WeaponStatRow.h"

#include "pve/weapons/NumberText.h"
#include "pve/weapons/OffenseBonus.h"
#include "pve/weapons/WeaponStats.h"
#include "unit/weapons/GearTestSupport.h"

#include <cmath>
#include <limits>

using namespace lantern;
using namespace lantern::test;

namespace {

const NumberText kEnglish(QLocale(QLocale::English, QLocale::UnitedStates));
constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN is what 0 / 0 gives, as for a weapon without durability and without a durability cost;
// infinity is what a positive value over 0 gives.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct RowCase {
    const char* why;
    // Label, left value, right value, whether higher is better, and the number of fraction digits.
    // Trailing zeros are not written, so 2.0 with one digit reads 2.
    StatInput in;
    // A percent row rounds the fraction to its digits before multiplying by 100: 0.25 is a tie and
    // becomes 0.2, so 20%, while 0.26 becomes 0.3, so 30%.
    bool percent;
    const char* left;
    const char* right;
    // Right minus left, from the rounded values, with at most two decimals: 0.12 − 0.123 = -0.003
    // reads 0, without a sign.
    const char* difference;
    // Follows the written difference, so one that reads 0 is Even. Ammo Cost stays Even at +1, and
    // an undefined difference is Even too.
    WeaponStatRow::Verdict verdict;
};

using V = WeaponStatRow::Verdict;

// One row per rule of a written stat row.
const RowCase kRowCases[] = {
    { "right higher and higher is better", { "Damage", 100, 150, true, 1 }, false, "100", "150", "+50", V::Better },
    { "the same difference on a lower-is-better row", { "Reload", 2.5, 2.0, false, 1 }, false, "2.5", "2", "-0.5",
        V::Better },
    { "a lower value where higher is better", { "Damage", 2.5, 2.0, true, 1 }, false, "2.5", "2", "-0.5", V::Worse },
    { "a higher value where lower is better", { "Spread", 0.2, 0.35, false, 3 }, false, "0.2", "0.35", "+0.15",
        V::Worse },
    { "equal shown values", { "Range", 2560, 2560, true, 1 }, false, "2560", "2560", "0", V::Even },
    { "ammunition cost is never coloured", { "Ammo Cost", 1, 2, true, 1 }, false, "1", "2", "+1", V::Even },
    { "a difference that rounds away at two decimals", { "Spread", 0.1234, 0.12, false, 3 }, false, "0.123", "0.12",
        "0", V::Even },
    { "a percent row rounds the fraction first", { "Crit Chance", 0.25, 0.26, true, 1 }, true, "20%", "30%", "+10%",
        V::Better },
    { "a small fraction rounds to nothing", { "Crit Chance", 0.05, 0.1, true, 1 }, true, "0%", "10%", "+10%",
        V::Better },
    { "ties go to the even digit", { "Crit Damage", 0.75, 0.85, true, 1 }, true, "80%", "80%", "0%", V::Even },
    { "no fraction digits", { "Shots per craft", 550.5, 1198.4, true, 0 }, false, "550", "1198", "+648", V::Better },
    { "missing stats read 0 on both sides", { "Impact", 0, 0, true, 1 }, false, "0", "0", "0", V::Even },
    { "a negative difference rounding to zero is written 0", { "Spread", 0.001, 0, false, 3 }, false, "0.001", "0", "0",
        V::Even },
    { "a weapon that never wears out", { "Shots per craft", 400, kInf, true, 0 }, false, "400", "∞", "+∞", V::Better },
    { "nothing over nothing is undefined", { "Effective DPS", kNaN, 12, true, 1 }, false, "n/a", "12", "n/a", V::Even },
};

} // namespace

TEST(WeaponStatRowTest, WritesValuesDifferenceSignAndColourByTheRowRules)
{
    for (const RowCase& c : kRowCases) {
        SCOPED_TRACE(c.why);
        const WeaponStatRow row = WeaponStatRow::make(c.in, c.percent, kEnglish);
        EXPECT_EQ(row.label, c.in.label);
        EXPECT_EQ(row.left, QString::fromUtf8(c.left));
        EXPECT_EQ(row.right, QString::fromUtf8(c.right));
        EXPECT_EQ(row.difference, QString::fromUtf8(c.difference));
        EXPECT_EQ(row.verdict, c.verdict);
        const char* colour = c.verdict == V::Better ? "#00FF00" : c.verdict == V::Worse ? "#FF0000" : "#FFFFFF";
        EXPECT_EQ(row.differenceColor, QColor(QLatin1String(colour)));
    }
}

TEST(WeaponStatRowTest, BarsAreScaledToTheLargerShownValue)
{
    // A plain division by the larger value would give NaN for 0 / 0 and for ∞ / ∞. Instead two
    // zeros give empty bars, an infinite side is full, and an undefined value gets an empty bar
    // beside a full one.
    const struct {
        double a, b, barA, barB;
    } cases[] = {
        { 50, 200, 0.25, 1 },
        { 0, 0, 0, 0 },
        { 3, 0, 1, 0 },
        { 400, kInf, 0, 1 },
        { kNaN, 5, 0, 1 },
    };
    for (const auto& c : cases) {
        const WeaponStatRow row = WeaponStatRow::make({ "Damage", c.a, c.b, true, 1 }, false, kEnglish);
        EXPECT_DOUBLE_EQ(row.leftBar, c.barA) << c.a << " vs " << c.b;
        EXPECT_DOUBLE_EQ(row.rightBar, c.barB) << c.a << " vs " << c.b;
    }
    // Percent rows scale the percentages that are shown.
    const WeaponStatRow crit = WeaponStatRow::make({ "Crit Chance", 0.25, 0.5, true, 1 }, true, kEnglish);
    // 0.25 is shown as 20% and 0.5 as 50%, and 20 / 50 = 0.4; the raw fractions would give 0.5.
    EXPECT_DOUBLE_EQ(crit.leftBar, 0.4);
    EXPECT_DOUBLE_EQ(crit.rightBar, 1);
}

TEST(WeaponStatRowTest, NumbersFollowTheUserLocaleWithoutGroupSeparators)
{
    const NumberText german(QLocale(QLocale::German, QLocale::Germany));
    // 2432.25 is a tie and rounds to 2432.2, so the difference is 2560.5 − 2432.2 = 128.3 and not
    // the raw 128.25.
    const WeaponStatRow row = WeaponStatRow::make({ "Range", 2432.25, 2560.5, true, 1 }, false, german);
    EXPECT_EQ(row.left, QStringLiteral("2432,2"));
    EXPECT_EQ(row.right, QStringLiteral("2560,5"));
    EXPECT_EQ(row.difference, QStringLiteral("+128,3"));
    EXPECT_EQ(kEnglish.general(0.7 * 100), QStringLiteral("70")) << "no binary noise";
}

TEST(NumberTextTest, TheFastFormOfRoundedValuesReadsAsTheGeneralForm)
{
    // Rounded stats are written in a faster fixed form; it must give the general form's text.
    for (const QLocale& locale : { QLocale::c(), QLocale(QLocale::German), QLocale(QLocale::Arabic, QLocale::Egypt) }) {
        const NumberText numbers(locale);
        QLocale plain = locale;
        // The reference text has to leave out group separators as well, or 2560 would differ in
        // the German locale.
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        for (const double v : { 0.0, 0.5, 0.001, 0.07, 2.5, 12.25, 70.0, 194.7, 1198.0, 2560.0, 123456.789, -0.5, -45.7,
                 1e10 + 0.5, 0.1234, 1e-5, 3e12, 0.7 * 100 }) {
            EXPECT_EQ(numbers.general(v), plain.toString(v, 'g', 15)) << v << " in " << locale.name().toStdString();
        }
    }
}

TEST(WeaponStatsTest, PercentRowsAreCritRowsAndTheRangedHeadshotRow)
{
    EXPECT_TRUE(WeaponStats::isPercentRow(QStringLiteral("Crit Chance"), false));
    EXPECT_TRUE(WeaponStats::isPercentRow(QStringLiteral("Crit Damage"), true));
    EXPECT_TRUE(WeaponStats::isPercentRow(QStringLiteral("Headshot Multi"), true));
    EXPECT_FALSE(WeaponStats::isPercentRow(QStringLiteral("Headshot Multi"), false));
    EXPECT_FALSE(WeaponStats::isPercentRow(QStringLiteral("Damage"), true));
}

TEST(WeaponStatsTest, DamageScalesWithTheOffenseFactorAndAverageHitsCountCrits)
{
    const STWWeapon w = weapon(QStringLiteral("Test Rifle"), QStringLiteral("Rare"),
        { { "DmgPB", 100 }, { "BulletsPerCartridge", 1 }, { "DiceCritChance", 0.25 },
            { "DiceCritDamageMultiplier", 0.5 } });
    // Index 1 is the Damage row. Both sides hold the same weapon, so checking value1 is enough.
    const auto damageAt = [&w](const QString& offenseText) {
        const double f = WeaponStats::damageFactor(OffenseBonus::parseOffense(offenseText));
        return WeaponStats::rangedRows(w, w, f)[1];
    };
    EXPECT_EQ(damageAt(QStringLiteral("50")).label, QStringLiteral("Damage"));
    EXPECT_DOUBLE_EQ(damageAt(QStringLiteral("50")).value1, 150);
    EXPECT_DOUBLE_EQ(damageAt(QStringLiteral("abc")).value1, 100);
    // The factor is taken in single precision: 1.2 is not exact there.
    EXPECT_DOUBLE_EQ(WeaponStats::damageFactor(20), double(1.2f));
    // The 100 must not be added in int: 2147483647 + 100 = 2147483747 would overflow.
    EXPECT_DOUBLE_EQ(WeaponStats::damageFactor(std::numeric_limits<int>::max()), double(float(2147483747.0) / 100.0f));

    // 75% normal hits and 25% crits at 1.5 times the damage: 100 × 0.75 + 150 × 0.25 = 75 + 37.5.
    EXPECT_DOUBLE_EQ(WeaponStats::averageHit(100, 0.25, 0.5), 112.5);
    const auto rows = WeaponStats::rangedRows(w, w, 1);
    const auto find = [&rows](const char* label) {
        for (const StatInput& in : rows) {
            if (in.label == QLatin1String(label)) {
                return in;
            }
        }
        // ASSERT macros need a function that returns void; this lambda returns a row, so it
        // records the failure and hands back an empty one.
        ADD_FAILURE() << label;
        return StatInput {};
    };
    EXPECT_DOUBLE_EQ(find("Avg Hit Damage").value1, 112.5);
    // Only the written row rounds 0.25 to 0.2; the average hit above used the full 0.25, as 0.2
    // would give 110.
    EXPECT_EQ(WeaponStatRow::make(find("Crit Chance"), true, kEnglish).left, QStringLiteral("20%"));
    EXPECT_EQ(WeaponStatRow::make(find("Crit Damage"), true, kEnglish).left, QStringLiteral("50%"));
}

TEST(WeaponStatsTest, ReadsTheFirstStatOfANameAndZeroForAMissingOne)
{
    STWWeapon w = weapon(QStringLiteral("Twice"), QStringLiteral("Rare"), { { "DmgPB", 10 }, { "DmgPB", 99 } });
    EXPECT_DOUBLE_EQ(WeaponStats::stat(QStringLiteral("DmgPB"), w), 10);
    EXPECT_DOUBLE_EQ(WeaponStats::stat(QStringLiteral("dmgpb"), w), 0) << "names match exactly";
    EXPECT_DOUBLE_EQ(WeaponStats::stat(QStringLiteral("FiringRate"), w), 0);

    // Without durability use, ammunition cost or anything at all, the rows still come out.
    const STWWeapon empty = weapon(QStringLiteral("Empty"), QStringLiteral("Common"), {});
    const auto rows = WeaponStats::rangedRows(empty, w, 1);
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_TRUE(std::isnan(rows[13].value1)) << rows[13].label.toStdString() << ": 0 / 0";
    // Clip size and firing rate are both 0, so the time to empty the clip is already 0 / 0 and the
    // NaN carries through.
    EXPECT_TRUE(std::isnan(rows[18].value1)) << rows[18].label.toStdString();
}

TEST(WeaponStatsTest, ListsTheRowsOfEachViewInOrder)
{
    const STWWeapon w = weapon(QStringLiteral("W"), QStringLiteral("Rare"), {});
    QStringList ranged;
    for (const StatInput& in : WeaponStats::rangedRows(w, w, 1)) {
        ranged << in.label;
    }
    // Tests also reach rows by position (1, 13 and 18), so a row added or moved has to be followed
    // there.
    EXPECT_EQ(ranged.join(QLatin1Char('|')),
        QStringLiteral("Basic DPS|Damage|Fire Rate|Crit Chance|Crit Damage|Headshot Multi|Mag Size|Reload|Range|"
                       "Impact|Durability|Spread|Dura cost/shot|Shots per craft|Ammo Cost|Env Dmg|Avg Hit Damage|"
                       "Avg DPS|Effective DPS"));
    QStringList melee;
    for (const StatInput& in : WeaponStats::meleeRows(w, w, 1)) {
        // Adds the fraction digits and a + where higher is better, so "Dura cost/swing:3-" means
        // three digits and lower is better.
        melee << in.label + QLatin1Char(':') + QString::number(in.digits) + (in.highIsGood ? "+" : "-");
    }
    EXPECT_EQ(melee.join(QLatin1Char('|')),
        QStringLiteral("Basic DPS:1+|Damage:1+|Attack Speed:1+|Crit Chance:1+|Crit Damage:1+|Impact:1+|Durability:1+|"
                       "Avg Hit Damage:1+|Avg DPS:1+|Env Dmg:1+|Dura cost/swing:3-|Swings per craft:0+"));
}

TEST(OffenseBonusTest, ParsesLenientlyAndCountsAnythingElseAsZero)
{
    // An exponent is accepted when the result is whole: 300e-2 is 3, but 15e-1 is 1.5 and counts
    // as 0. A trailing minus or parentheses make the number negative. A number outside the int
    // range is not clamped, so 2147483648 gives 0.
    const struct {
        const char* text;
        int value;
    } cases[] = {
        { "50", 50 },
        { "  42 ", 42 },
        { "+7", 7 },
        { "-15", -15 },
        { "15-", -15 },
        { "(15)", -15 },
        { "1,000", 1000 },
        { "1e3", 1000 },
        { "2.5e1", 25 },
        { "300e-2", 3 },
        { "10.00", 10 },
        { "10.5", 0 },
        { "15e-1", 0 },
        { "abc", 0 },
        { "", 0 },
        { "12abc", 0 },
        { "2147483647", 2147483647 },
        { "-2147483648", -2147483647 - 1 },
        { "2147483648", 0 },
        { "1e10", 0 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OffenseBonus::parseOffense(QString::fromLatin1(c.text)), c.value) << c.text;
    }
}
