/*
 * Checks the upgrade calculator the way its screen drives it: pick a rarity, enter two levels as
 * text, read the resulting message. One calculator serves a whole table, so a case also shows that
 * its rarity and levels replace those before. The XP to reach level L is (L − 1) × (m × L / 2),
 * with one m per rarity, and the recycled share is 90% of it.
 */
#include "pve/weapons/UpgradeCalcScript.h"
#include "unit/weapons/GearTestSupport.h"

#include <QVariantMap>

using namespace lantern;
using namespace lantern::test;

namespace {

// Ends in a newline while kRequired begins with one, so the two joined leave an empty line between
// them.
const QString kRecycle = QStringLiteral("XP Gained from Recycle/Retire: %1 (Excluding base value).\n");
const QString kRequired = QStringLiteral("\nXP Required to Reach Target: %1 (Excluding Evolution(s)).");
const QString kHigher = QStringLiteral("Enter a target level higher than your current to get upgrade info.");
const QString kBad = QStringLiteral("Make sure the input is correct.");

} // namespace

TEST(UpgradeCalcTest, ExperienceForLevelsAndRarities)
{
    // The required XP is the gap between both levels, not reduced by the recycled share: 57000 −
    // 13500 = 43500. Level 5000 at rarity 5 needs 4999 × 1000000, past the 32-bit limit of
    // 2147483647.
    const struct {
        int rarity;
        const char* current;
        const char* target;
        QString text;
    } cases[] = {
        // Legendary: XP(10) = 9 × 1500 = 13500, recycled 12150; XP(20) = 19 × 3000 = 57000.
        { 4, "10", "20", kRecycle.arg(12150) + kRequired.arg(43500) },
        // Uncommon: XP(3) = 2 × (450 / 2) = 450, recycled 405; XP(5) = 4 × 375 = 1500.
        { 1, "3", "5", kRecycle.arg(405) + kRequired.arg(1050) },
        // Common from level 1: XP(1) = 0 and no recycle sentence; XP(2) = 1 × 100.
        { 0, "1", "2", kRequired.arg(100) },
        { 0, "1", "1", kHigher },
        { 5, " 2 ", "2", kRecycle.arg(360) + kHigher },
        // Rare, 35 to 50: XP(35) = 34 × 3500 = 119000, recycled 107100; XP(50) = 49 × 5000 = 245000.
        { 2, "35", "50", kRecycle.arg(107100) + kRequired.arg(126000) },
        // Epic, odd level: 250 × 7 / 2 = 875 exactly; XP(7) = 6 × 875 = 5250, recycled 4725.
        { 3, "7", "6", kRecycle.arg(4725) + kHigher },
        { 4, "", "20", kBad },
        { 4, "10", "twenty", kBad },
        { 4, "1.5", "20", kBad },
        // Levels whose experience leaves the 32-bit range.
        { 5, "1", "5000", kBad },
    };
    GreyPalette palette;
    UpgradeCalcScript calc(palette);
    for (const auto& c : cases) {
        calc.rarityClicked(c.rarity);
        calc.setLevels(QString::fromLatin1(c.current), QString::fromLatin1(c.target));
        EXPECT_EQ(calc.infoText(), c.text) << c.rarity << ": " << c.current << " → " << c.target;
    }
}

TEST(UpgradeCalcTest, StartsOnCommonWithTheSelectedBoxFramedRed)
{
    GreyPalette palette;
    UpgradeCalcScript calc(palette);
    EXPECT_EQ(calc.rarityIndex(), 0);
    EXPECT_EQ(calc.infoText(), kBad) << "empty fields";
    calc.setLevels(QStringLiteral("10"), QStringLiteral("20"));
    calc.rarityClicked(4);
    const auto boxes = calc.rarityBoxes();
    ASSERT_EQ(boxes.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const QVariantMap box = boxes[i].toMap();
        EXPECT_TRUE(box.value(QStringLiteral("visible")).toBool());
        EXPECT_EQ(box.value(QStringLiteral("selected")).toBool(), i == 4);
        EXPECT_EQ(box.value(QStringLiteral("fill")).value<QColor>(), palette.colorFor(i));
    }
    // Six boxes give the indexes 0 to 5, so 9 must leave the earlier choice in place.
    calc.rarityClicked(9);
    EXPECT_EQ(calc.rarityIndex(), 4) << "no such box";
    EXPECT_EQ(UpgradeCalcScript::xpToLevel(46341, 100), std::nullopt) << "m × L leaves the range";
    // Level first, then m: 19 × (300 × 20 / 2) = 19 × 3000.
    EXPECT_EQ(UpgradeCalcScript::xpToLevel(20, 300), 57000);
}
