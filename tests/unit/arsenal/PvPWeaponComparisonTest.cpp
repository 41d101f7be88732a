/*
 * Checks the comparison of two weapons, from single figures up to the panel. The WeaponStatTest
 * cases feed plain numbers to the static functions that build a statistics row: both values as
 * text, their signed difference, a verdict and two bars. The fixture tests go through the script,
 * where drop-downs or a picker dialog set the weapon on each side and the table of eleven rows
 * follows when both sides have one. initList has to come before loadAndShow, which fills the sides
 * and the picker.
 */
#include "app/Panel.h"
#include "app/Shell.h"
#include "pvp/map/PvPWeaponListScript.h"
#include "root/App.h"
#include "support/TestEnv.h"
#include "unit/map/FakePvPArt.h"

using namespace lantern;
using lantern::test::FakePvPArt;
using lantern::test::LanternTest;

namespace {

// The other statistics are fixed, so two weapons from here differ just in damage, headshot damage
// and fire rate, plus the damage per second that follows. The image name is lowercased with
// dashes: "Harbour Rifle" becomes "harbour-rifle".
PvPWeapon weapon(const char* name, const char* rarity, double damage, double fireRate, bool vaulted = false)
{
    PvPWeapon w;
    w.name = QString::fromUtf8(name);
    w.rarity = QString::fromUtf8(rarity);
    w.damage = damage;
    w.fireRate = fireRate;
    w.magSize = 30;
    w.range = 2560;
    w.reload = 2.3;
    w.headshotDamage = damage * 1.5;
    w.envDamage = 30;
    w.spreadBase = 0.35;
    w.recoilHorizontal = 0.4;
    w.recoilVertical = 1.1;
    w.img = QString::fromUtf8(name).toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
    w.vaulted = vaulted;
    return w;
}

/// Rifles (common, rare), shotguns (uncommon) and a second rifle family of the same name whose
/// epic the first lacks.
std::vector<PvPWeaponType> families()
{
    // The drop-down for "Rifle" thus offers common twice, and a choice by rarity has to settle
    // which one is meant.
    return {
        { QStringLiteral("Rifle"),
            { weapon("Harbour Rifle", "common", 30, 5.5), weapon("Keen Rifle", "rare", 33, 5.5) } },
        { QStringLiteral("Shotgun"), { weapon("Pump", "uncommon", 90, 0.7) } },
        { QStringLiteral("Rifle"), { weapon("Gilded Rifle", "epic", 36, 5.5), weapon("Other Rifle", "common", 1, 1) } },
    };
}

class PvPWeaponComparisonTest : public LanternTest {
protected:
    PvPWeaponComparisonTest()
    {
        makeApp();
        panel = app->shell().makePanel(QStringLiteral("PvPWeapons"));
        pickerPanel = app->shell().makePanel(QStringLiteral("PvPWeaponPicker-IsDialog"));
        script = std::make_unique<PvPWeaponListScript>(art, time, panel, pickerPanel);
        script->initList(families());
    }
    // Reads a cell through the model's data() and a role, the way a view does, rather than from
    // the row structs.
    [[nodiscard]] QString row(int r, int role) const
    {
        return script->stats().data(script->stats().index(r), role).toString();
    }

    FakePvPArt art;
    Panel* panel = nullptr;
    Panel* pickerPanel = nullptr;
    std::unique_ptr<PvPWeaponListScript> script;
};

} // namespace

TEST(WeaponStatTest, DifferencesAreSignedAndJudgedByWhichWayIsBetter)
{
    // The difference is v2 - v1, and the verdict speaks for the second weapon: 1 better, -1 worse,
    // 0 equal. Reload from 2.1 to 2.6 gives "+0.5" but -1, since a lower reload is better.
    const struct {
        const char* title;
        double v1, v2;
        bool lowerIsBetter;
        bool invert;
        const char *value1, *value2, *difference;
        int verdict;
    } cases[] = {
        { "Damage per second", 60, 75, false, false, "60", "75", "+15", 1 },
        { "Damage", 30, 25, false, false, "30", "25", "-5", -1 },
        { "Reload", 2.1, 2.6, true, false, "2.1", "2.6", "+0.5", -1 },
        { "Reload", 2.6, 2.1, true, false, "2.6", "2.1", "-0.5", 1 },
        { "Fire Rate", 5.5, 5.5, false, false, "5.5", "5.5", "0", 0 },
        { "Spread Base", 0.35, 0.35, true, false, "0.35", "0.35", "0", 0 },
        // Two decimals, no trailing zeros.
        { "Fire Rate", 0.1 + 0.2, 1.0 / 3.0, false, false, "0.3", "0.33", "+0.03", 1 },
        { "Damage", 2.004, 2.5, false, false, "2", "2.5", "+0.5", 1 },
        // Differences below a hundredth after rounding are equal.
        { "Damage", 10.001, 10.004, false, false, "10", "10", "0", 0 },
        // The range rule turns the verdict round, not the figure.
        { "Range", 1, 2560, false, true, "1", "2560", "+2559", -1 },
        { "Range", 2560, 1, false, false, "2560", "1", "-2559", -1 },
    };
    for (const auto& c : cases) {
        const PvPStatRow row
            = PvPWeaponListScript::stat(QString::fromUtf8(c.title), c.v1, c.v2, c.lowerIsBetter, c.invert);
        EXPECT_EQ(row.value1, QString::fromUtf8(c.value1)) << c.title << " " << c.v1 << "/" << c.v2;
        EXPECT_EQ(row.value2, QString::fromUtf8(c.value2)) << c.title << " " << c.v1 << "/" << c.v2;
        EXPECT_EQ(row.difference, QString::fromUtf8(c.difference)) << c.title << " " << c.v1 << "/" << c.v2;
        EXPECT_EQ(row.verdict, c.verdict) << c.title << " " << c.v1 << "/" << c.v2;
    }
}

TEST(WeaponStatTest, BarsShowEachValueAsAShareOfTheLarger)
{
    const PvPStatRow row = PvPWeaponListScript::stat(QStringLiteral("Damage"), 30, 60, false);
    EXPECT_DOUBLE_EQ(row.bar1, 0.5);
    EXPECT_DOUBLE_EQ(row.bar2, 1.0);
    // Both values are zero here, so there is no larger one to divide by and the bars must come out
    // as 0 instead of 0/0.
    const PvPStatRow zero = PvPWeaponListScript::stat(QStringLiteral("Damage"), 0, 0, false);
    EXPECT_EQ(zero.bar1, 0);
    EXPECT_EQ(zero.bar2, 0);
}

TEST(WeaponStatTest, ElevenRowsInTheirOrder)
{
    // Damage per second is damage times fire rate: 30 * 2 = 60 against 25 * 3 = 75, so the second
    // weapon wins that row with +15 while it loses plain damage by 5.
    PvPWeapon w1 = weapon("A", "common", 30, 2);
    PvPWeapon w2 = weapon("B", "rare", 25, 3);
    w1.range = 1;
    const auto rows = PvPWeaponListScript::statRows(w1, w2);
    const QStringList titles { QStringLiteral("Damage per second"), QStringLiteral("Damage"),
        QStringLiteral("Fire Rate"), QStringLiteral("Mag Size"), QStringLiteral("Reload"), QStringLiteral("Range"),
        QStringLiteral("Headshot Dmg"), QStringLiteral("Environment Dmg"), QStringLiteral("Spread Base"),
        QStringLiteral("Recoil Horizontal"), QStringLiteral("Recoil Vertical") };
    // The count is asserted, not just expected, because the loop below indexes eleven rows.
    ASSERT_EQ(rows.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(rows[size_t(i)].title, titles[i]);
    }
    EXPECT_EQ(rows[0].value1, QStringLiteral("60"));
    EXPECT_EQ(rows[0].difference, QStringLiteral("+15"));
    EXPECT_EQ(rows[0].verdict, 1);
    EXPECT_EQ(rows[1].difference, QStringLiteral("-5"));
    EXPECT_EQ(rows[1].verdict, -1);
    EXPECT_TRUE(rows[4].lowerIsBetter);
    EXPECT_EQ(rows[5].verdict, -1) << "weapon 1's range of 1 turns the longer range into worse";
    EXPECT_TRUE(rows[8].lowerIsBetter && rows[9].lowerIsBetter && rows[10].lowerIsBetter);
    EXPECT_FALSE(rows[7].lowerIsBetter);
}

TEST_F(PvPWeaponComparisonTest, FirstOpeningFillsBothSidesAndShowsThePictures)
{
    script->loadAndShow();
    EXPECT_TRUE(panel->isOpen());
    EXPECT_TRUE(script->loaded());
    EXPECT_TRUE(script->imageSelector());
    // The two families called Rifle are not merged in the list of categories, although their
    // weapons are pooled in the options below.
    EXPECT_EQ(script->categories(),
        (QStringList { QStringLiteral("Rifle"), QStringLiteral("Shotgun"), QStringLiteral("Rifle") }));
    PvPWeaponSide& one = script->side(true);
    // Every family of that name contributes its rarities, in data order.
    EXPECT_EQ(one.weaponOptions(),
        (QStringList {
            QStringLiteral("common"), QStringLiteral("rare"), QStringLiteral("epic"), QStringLiteral("common") }));
    ASSERT_TRUE(one.chosen());
    EXPECT_EQ(one.weapon()->name, QStringLiteral("Harbour Rifle"));
    EXPECT_EQ(one.icon(), QStringLiteral("weapon:harbour-rifle"));
    EXPECT_EQ(one.card(), QStringLiteral("card:common"));
    EXPECT_EQ(one.name(), QStringLiteral("Harbour Rifle"));
    EXPECT_TRUE(script->bothChosen());
    EXPECT_EQ(script->stats().rowCount(), 11);
    // Both sides open on the same weapon, so the first comparison is even.
    EXPECT_EQ(row(0, PvPStatTable::DifferenceRole), QStringLiteral("0"));
    EXPECT_EQ(row(0, PvPStatTable::VerdictTextRole), QStringLiteral("equal"));
}

TEST_F(PvPWeaponComparisonTest, DropDownsChooseByFamilyAndRarity)
{
    script->loadAndShow();
    // Side two moves to Shotgun, whose one weapon is chosen at once: damage 90 - 30 gives the
    // "+60" below.
    script->wepCat2Changed(1);
    PvPWeaponSide& two = script->side(false);
    EXPECT_EQ(two.weaponOptions(), QStringList { QStringLiteral("uncommon") });
    EXPECT_EQ(two.weapon()->name, QStringLiteral("Pump"));
    EXPECT_EQ(two.icon(), QStringLiteral("weapon:harbour-rifle")) << "drop-downs leave the picture as it was";
    EXPECT_EQ(two.name(), QStringLiteral("Pump"));
    EXPECT_EQ(two.color(), QColor(Qt::gray));
    EXPECT_EQ(row(1, PvPStatTable::DifferenceRole), QStringLiteral("+60"));
    EXPECT_EQ(row(1, PvPStatTable::VerdictTextRole), QStringLiteral("better"));

    // The epic exists only in the second family of the name; "common" finds the first family's.
    script->wep1Changed(2);
    EXPECT_EQ(script->side(true).weapon()->name, QStringLiteral("Gilded Rifle"));
    // Option 3 belongs to Other Rifle, yet the lookup goes by family name and rarity, so the first
    // common rifle is found.
    script->wep1Changed(3);
    EXPECT_EQ(script->side(true).weapon()->name, QStringLiteral("Harbour Rifle"));

    script->selectorModeDD();
    EXPECT_FALSE(script->imageSelector());
    // Going back to the picture mode is what brings the icon and card up to date with the
    // drop-downs.
    script->selectorModeImg();
    EXPECT_EQ(two.icon(), QStringLiteral("weapon:pump"));
    EXPECT_EQ(two.card(), QStringLiteral("card:uncommon"));
}

TEST_F(PvPWeaponComparisonTest, ASelectionWithoutAWeaponLeavesTheStatisticsAsTheyWere)
{
    script->loadAndShow();
    script->wepCat2Changed(1);
    // auto makes a copy, so a later change to the table would show up in the comparison.
    const auto before = script->stats().rows();
    // The side has a single option, so index 5 matches no weapon. The name and the table keep what
    // they last showed.
    script->wep2Changed(5);
    EXPECT_FALSE(script->side(false).chosen());
    EXPECT_FALSE(script->bothChosen());
    EXPECT_EQ(script->stats().rows(), before);
    EXPECT_EQ(script->side(false).name(), QStringLiteral("Pump"));
}

TEST_F(PvPWeaponComparisonTest, ThePickerOrdersWeaponsInRowsOfFiveAndFillsTheChosenSide)
{
    std::vector<PvPWeaponType> types;
    for (int f = 0; f < 5; ++f) {
        PvPWeaponType type;
        type.name = QStringLiteral("Family %1").arg(f);
        for (int r = 0; r < 3; ++r) {
            // The string behind qPrintable lives until the end of this statement, and weapon()
            // copies it before that. Family 1 is vaulted as a whole.
            type.weapons.push_back(weapon(qPrintable(QStringLiteral("W%1-%2").arg(f).arg(r)), "rare", 10, 1, f == 1));
        }
        types.push_back(type);
    }
    script->initList(types);
    // Set before loadAndShow, so that the first request for this icon already fails.
    art.unknownNames.insert(QStringLiteral("w0-0"));
    script->loadAndShow();
    PvPPickerCells& cells = script->picker().cells();
    ASSERT_EQ(cells.rowCount(), 15);
    EXPECT_EQ(cells.cells()[0].name(), QStringLiteral("W0-0"));
    // The twelve weapons of families 0, 2, 3 and 4 come first, so W2-0 moves up to cell 3 and the
    // three vaulted ones take cells 12 to 14.
    EXPECT_EQ(cells.cells()[3].name(), QStringLiteral("W2-0")) << "vaulted weapons come last";
    EXPECT_EQ(cells.cells()[12].name(), QStringLiteral("W1-0"));
    EXPECT_TRUE(cells.cells()[12].vaulted());
    EXPECT_EQ(cells.gridRows(), 4) << "a fifth cell starts a row, even with nothing after it";
    EXPECT_DOUBLE_EQ(cells.contentHeight(), 840);

    // An icon that was unknown is asked for once more after five seconds.
    EXPECT_EQ(cells.cells()[0].icon(), QStringLiteral("unknown"));
    art.unknownNames.clear();
    // Counted after the first filling, so that the checks below see just the retry.
    const int lookups = art.weaponLookups;
    time.advance(4999);
    EXPECT_EQ(art.weaponLookups, lookups);
    time.advance(1);
    EXPECT_EQ(cells.cells()[0].icon(), QStringLiteral("weapon:w0-0"));
    EXPECT_EQ(art.weaponLookups, lookups + 1) << "only the unknown icon is asked again";

    // false means side two, which the next tap on a cell will fill.
    script->pickWeapon(false);
    EXPECT_TRUE(pickerPanel->isOpen());
    const int selected = script->side(false).weaponIndex();
    cells.tap(12);
    EXPECT_FALSE(pickerPanel->isOpen());
    EXPECT_EQ(script->side(false).weapon()->name, QStringLiteral("W1-0"));
    EXPECT_EQ(script->side(false).icon(), QStringLiteral("weapon:w1-0"));
    EXPECT_EQ(script->side(false).weaponIndex(), selected) << "the drop-downs keep their selection";
    EXPECT_EQ(script->side(false).name(), QStringLiteral("W1-0"));
}

TEST(PickerLayoutTest, RowsAndOrder)
{
    // Rows are cells / 5 + 1 in whole numbers: 4 gives 1, 5 gives 2 and 15 gives 4. An empty
    // picker still has one row.
    const struct {
        int cells;
        int rows;
    } cases[] = { { 0, 1 }, { 4, 1 }, { 5, 2 }, { 9, 2 }, { 10, 3 }, { 15, 4 } };
    for (const auto& c : cases) {
        EXPECT_EQ(PvPPickerCells::rowsFor(c.cells), c.rows) << c.cells;
    }
    // Cells 0 and 2 are vaulted and move behind 1 and 3; each group keeps its own order.
    EXPECT_EQ(PvPPickerCells::pickerOrder({ true, false, true, false }), (std::vector<size_t> { 1, 3, 0, 2 }));
}
