/*
 * Tests the random location picker: a pick fixes the whole name at once, while the text shown
 * grows by one letter per step of virtual time. Through the map, the pick comes from the fixture's
 * nextPick; built alone, the script uses its own generator.
 */
#include "unit/map/MapFixture.h"

using namespace lantern;
using lantern::test::MapTest;

TEST_F(MapTest, TheRandomLocationIsRevealedLetterByLetter)
{
    RandomLocationScript& random = map->randomLocation();
    EXPECT_FALSE(random.holderVisible()) << "hidden until the first pick";
    random.randomAndShow();
    EXPECT_FALSE(random.holderVisible()) << "no locations: nothing to show";
    // An empty list returns before the picker is asked, which would otherwise get a bound of 0.
    EXPECT_TRUE(picks.isEmpty());

    map->SetLocations(
        { QStringLiteral("Gullwing Harbor"), QStringLiteral("Thornwood"), QStringLiteral("Puffin Rock") });
    nextPick = 1;
    random.randomAndShow();
    EXPECT_EQ(picks, QList<int> { 3 }) << "picked from all three";
    EXPECT_TRUE(random.holderVisible());
    EXPECT_EQ(random.locationText(), QStringLiteral("Thornwood"));
    EXPECT_EQ(random.revealedText(), QString());
    EXPECT_TRUE(random.revealing());
    // Four steps uncover four letters.
    time.advance(RandomLocationScript::kRevealStepMs * 4);
    EXPECT_EQ(random.revealedText(), QStringLiteral("Thor"));
    // Far more steps than the five letters left, to show that the reveal stops at the end of the
    // name.
    time.advance(RandomLocationScript::kRevealStepMs * 20);
    EXPECT_EQ(random.revealedText(), QStringLiteral("Thornwood"));
    EXPECT_FALSE(random.revealing());
    EXPECT_EQ(time.pending(), 0u) << "the reveal stops when the name is whole";

    // A new pick during a reveal starts over with the new name.
    nextPick = 2;
    random.randomAndShow();
    time.advance(RandomLocationScript::kRevealStepMs * 2);
    nextPick = 0;
    random.randomAndShow();
    time.advance(RandomLocationScript::kRevealStepMs * 3);
    // Exactly three letters: the steps of the dropped reveal neither count nor go on beside the
    // new one.
    EXPECT_EQ(random.revealedText(), QStringLiteral("Gul"));
}

TEST(RandomLocationPickTest, TheOwnGeneratorPicksEveryLocationInRange)
{
    lantern::test::VirtualTime time;
    RandomLocationScript random(time);
    random.SetData({ QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") });
    QSet<QString> seen;
    // With even odds, the chance that 200 picks miss one of three names is negligible.
    for (int i = 0; i < 200; ++i) {
        random.randomAndShow();
        seen.insert(random.locationText());
    }
    EXPECT_EQ(seen, (QSet<QString> { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") }));
}
