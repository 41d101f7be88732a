/*
 * Checks the battle-pass checklist from its stored keys up to the opened panel. Two plain tests
 * pin down key building and description parsing. The others open the panel through the fixture
 * with init and then initAndShow, tap rows, and compare stored integers, section counts and the
 * summary. A section row and the summary bar both fill the same checklist sheet, so the tests
 * fetch its rows again after each refill. Delays run on the fixture's clock, which moves when a
 * test advances it.
 */
#include "pvp/challenges/BPChallengeCheckPrefabScript.h"
#include "pvp/challenges/BPInfoPrefabScript.h"
#include "pvp/challenges/BPWeekDividerScript.h"
#include "unit/challenges/ChallengesFixture.h"

using namespace lantern;
using lantern::test::ChallengesTest;
using lantern::test::rowsOf;

namespace {

using Check = BPChallengeCheckPrefabScript;

// Keeps only the challenge rows, since the sheet's list may also hold week dividers. The pointers
// are borrowed: once the sheet is filled again, fetch them anew.
QList<Check*> challengeRows(BPCheckListPanel& sheet)
{
    return lantern::test::rowsOf<Check>(sheet.rows());
}

// Narrows the challenge rows to the visible ones. A row that has left the list answers false to
// shown(), so the plain row count says nothing about what the player sees.
QList<Check*> shownRows(BPCheckListPanel& sheet)
{
    QList<Check*> out;
    for (Check* row : challengeRows(sheet)) {
        if (row->shown()) {
            out << row;
        }
    }
    return out;
}

} // namespace

// Ticks are found again by these exact strings, so a change in the format would orphan every
// stored tick.
TEST(BPCheckKeysTest, KeysCarrySeasonSectionAndPosition)
{
    // The section name enters the key as it stands, space included, and the position counts from
    // 0.
    EXPECT_EQ(BPCheckUtil::challengeKey(9, QStringLiteral("Week 1"), 0), QStringLiteral("BP_S_9_SECT_Week 1_C_0"));
    EXPECT_EQ(BPCheckUtil::challengeKey(12, QStringLiteral("Frostfall Event"), 11),
        QStringLiteral("BP_S_12_SECT_Frostfall Event_C_11"));

    // An entry key joins season, trackable id and entry id. A value key is that entry key plus "_"
    // and the value's index, here "_2".
    BRTrackable trackable;
    trackable.season = 7;
    trackable.id = QStringLiteral("runestones");
    BRTrackableEntry entry;
    entry.id = QStringLiteral("coastal");
    EXPECT_EQ(BPCheckUtil::entryKey(trackable, entry), QStringLiteral("BR_G_7_runestones_coastal"));
    EXPECT_EQ(BPCheckUtil::valueKey(trackable, entry, 2), QStringLiteral("BR_G_7_runestones_coastal_2"));
}

TEST(BPChallengeTextTest, DescriptionsSplitIntoBadgesAndText)
{
    // One row per input. Both text and badges are expected from the same description, because
    // taking a badge out must also take it out of the text.
    struct Case {
        const char* description;
        const char* text;
        const char* counter; // nullptr: no counter badge
        bool timeLimited;
    };
    const Case cases[] = {
        { "0/3: Eliminate opponents with a pump shotgun", "Eliminate opponents with a pump shotgun", "0/3", false },
        { "(Time limited) 0/2: Win a match with a friend", "Win a match with a friend", "0/2", true },
        { "Win a match (Time limited)", "Win a match", nullptr, true },
        { "Land at Saltmarsh Mills", "Land at Saltmarsh Mills", nullptr, false },
        // Both marks are needed for a counter.
        { "Note: land first", "Note: land first", nullptr, false },
        { "Finish 1/2 of the run", "Finish 1/2 of the run", nullptr, false },
        // The text after the first colon stays whole, colons and all.
        { "0/1: Visit: the lighthouse, then: the keep", "Visit: the lighthouse, then: the keep", "0/1", false },
        { "  12/500 :  Deal damage  ", "Deal damage", "12/500", false },
    };
    for (const Case& c : cases) {
        // For "(Time limited) 0/2: Win a match with a friend" the mark is taken out first,
        // wherever it stands, which leaves "0/2: Win a match with a friend". The part before the
        // first colon holds a slash and becomes the counter "0/2"; the rest is the text. Spaces
        // around both parts are trimmed, so "  12/500 :" gives "12/500".
        const auto parsed = Check::parseDescription(QString::fromUtf8(c.description));
        EXPECT_EQ(parsed.text, QString::fromUtf8(c.text)) << c.description;
        EXPECT_EQ(parsed.hasCounter, c.counter != nullptr) << c.description;
        if (c.counter) {
            // The counter text is compared only where a badge is expected; what it holds without
            // one is left open.
            EXPECT_EQ(parsed.counter, QString::fromUtf8(c.counter)) << c.description;
        }
        EXPECT_EQ(parsed.timeLimited, c.timeLimited) << c.description;
    }
}

TEST_F(ChallengesTest, DoneCountsAndSummaryFollowTheStoredTicks)
{
    // Values stored before the panel opens: (key, value) per case.
    struct Case {
        // The keys are written out in full instead of being built with BPCheckUtil, so a slip in
        // the key format also shows up here.
        std::vector<std::pair<const char*, int>> stored;
        const char* week1;
        bool week1Complete;
        const char* week2;
        const char* summary;
        bool summaryComplete;
    };
    const std::vector<Case> cases = {
        { {}, "0/3", false, "0/2", "0/5", false },
        { { { "BP_S_9_SECT_Week 1_C_1", 1 } }, "1/3", false, "0/2", "1/5", false },
        { { { "BP_S_9_SECT_Week 1_C_0", 1 }, { "BP_S_9_SECT_Week 1_C_1", 1 }, { "BP_S_9_SECT_Week 1_C_2", 1 } }, "3/3",
            true, "0/2", "3/5", false },
        { { { "BP_S_9_SECT_Week 1_C_0", 1 }, { "BP_S_9_SECT_Week 1_C_1", 1 }, { "BP_S_9_SECT_Week 1_C_2", 1 },
              { "BP_S_9_SECT_Week 2_C_0", 1 }, { "BP_S_9_SECT_Week 2_C_1", 1 } },
            "3/3", true, "2/2", "5/5", true },
        // Another season, a position past the section's end and a value other than 1 count for nothing.
        { { { "BP_S_8_SECT_Week 1_C_0", 1 }, { "BP_S_9_SECT_Week 2_C_5", 1 }, { "BP_S_9_SECT_Week 2_C_1", 2 } }, "0/3",
            false, "0/2", "0/5", false },
    };
    for (const Case& c : cases) {
        // Without this the ticks of one case would add to those of the next.
        prefs->deleteAll();
        for (const auto& [key, value] : c.stored) {
            prefs->setInt(QString::fromUtf8(key), value);
        }
        // A fresh script makes the counts come from the values just stored and not from rows built
        // for the case before.
        makeScript();
        const auto rows = open(season());
        // Stops the test here if a row is missing, as the lines below index into the list.
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0]->countText(), QString::fromUtf8(c.week1)) << c.summary;
        EXPECT_EQ(rows[0]->complete(), c.week1Complete) << c.summary;
        EXPECT_EQ(rows[1]->countText(), QString::fromUtf8(c.week2)) << c.summary;
        // The summary adds up all sections: 3 + 2 challenges make the total of 5, so one tick in
        // Week 1 reads "1/3" there and "1/5" here.
        EXPECT_EQ(script->summary().countText(), QString::fromUtf8(c.summary));
        EXPECT_EQ(script->summary().complete(), c.summaryComplete) << c.summary;
    }
}

TEST_F(ChallengesTest, FirstOpeningBuildsSectionRowsUnderTheSummaryBar)
{
    const auto rows = open(season());
    EXPECT_TRUE(panels.panel->isOpen());
    EXPECT_TRUE(script->initDone());
    EXPECT_TRUE(script->summaryVisible());
    EXPECT_FALSE(script->trackingBarVisible());
    // The summary bar takes its room at the top. In the trackables view this is reversed: room at
    // the bottom for the tracking bar and none at the top.
    EXPECT_GT(script->topRoom(), 0);
    EXPECT_EQ(script->bottomRoom(), 0);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->title(), QStringLiteral("Week 1"));
    // Only a section with a guide address shows the guide button, and Week 2 has none.
    EXPECT_TRUE(rows[0]->guideVisible());
    EXPECT_FALSE(rows[1]->guideVisible());
    // Two rows of 170, margins 20 + 20, spacing 10 each, end margin 100.
    EXPECT_DOUBLE_EQ(script->contentHeight(), 2 * 170 + 40 + 2 * 10 + 100);

    // Reopening keeps what was built.
    panels.panel->close();
    // Called without a new init, so the comparison below is on the row pointers themselves: the
    // same objects in the same order.
    script->initAndShow();
    EXPECT_EQ(sectionRows(), rows);
}

TEST_F(ChallengesTest, TickingInASectionChecklistCountsAtOnceAndNeverHidesRows)
{
    const auto rows = open(season());
    // Fills the sheet with this section's challenges in ticking mode, where the hint at the bottom
    // is shown and done rows stay.
    rows[0]->checkListClicked();
    BPCheckListPanel& sheet = script->checkList();
    EXPECT_TRUE(panels.checkList->isOpen());
    EXPECT_EQ(sheet.title(), QStringLiteral("Week 1"));
    EXPECT_TRUE(sheet.bottomVisible());
    EXPECT_EQ(sheet.bottomText(), QStringLiteral("Tap challenges to mark as completed"));
    auto checks = challengeRows(sheet);
    ASSERT_EQ(checks.size(), 3);
    EXPECT_DOUBLE_EQ(sheet.contentHeight(), 3 * 170 + 40 + 3 * 10 + 100);

    // One tap stores the tick, strikes the text through and updates both counts, all before the
    // clock moves.
    checks[0]->Tapped();
    EXPECT_TRUE(checks[0]->isDone());
    EXPECT_EQ(prefs->getInt(QStringLiteral("BP_S_9_SECT_Week 1_C_0")), 1) << "stored the moment it is made";
    EXPECT_EQ(checks[0]->text(), QStringLiteral("<color=green><s>Search chests at Gullwing Harbor</s></color>"));
    EXPECT_EQ(rows[0]->countText(), QStringLiteral("1/3"));
    EXPECT_EQ(script->summary().countText(), QStringLiteral("1/5"));

    checks[1]->Tapped();
    checks[2]->Tapped();
    EXPECT_TRUE(rows[0]->complete());
    // Well past the three seconds after which a ticked row leaves the remaining list, so a wait
    // started by mistake would show here.
    time.advance(10000);
    EXPECT_EQ(shownRows(sheet).size(), 3);
    EXPECT_FALSE(checks[2]->leaving());

    // Unticking writes 0 and keeps the key. The default of -1 tells a stored 0 from a missing key.
    checks[1]->Tapped();
    EXPECT_EQ(prefs->getInt(QStringLiteral("BP_S_9_SECT_Week 1_C_1"), -1), 0);
    EXPECT_EQ(rows[0]->countText(), QStringLiteral("2/3"));
    EXPECT_EQ(checks[1]->text(), QStringLiteral("Land at Saltmarsh Mills"));
}

TEST_F(ChallengesTest, RemainingChallengesListOnlyWhatIsNotDone)
{
    // Completes Week 2 and leaves positions 0 and 2 of Week 1 open, so one section drops out whole
    // and the other gets a gap.
    script->checks().SetDone(9, QStringLiteral("Week 2"), 0, true);
    script->checks().SetDone(9, QStringLiteral("Week 2"), 1, true);
    script->checks().SetDone(9, QStringLiteral("Week 1"), 1, true);
    open(season());
    script->summary().clicked();
    BPCheckListPanel& sheet = script->checkList();
    EXPECT_TRUE(panels.checkList->isOpen());
    EXPECT_EQ(sheet.title(), QStringLiteral("Remaining Challenges"));
    EXPECT_FALSE(sheet.bottomVisible());

    // Each section with something left gets one divider ahead of its challenges.
    const auto dividers = rowsOf<BPWeekDividerScript>(sheet.rows());
    ASSERT_EQ(dividers.size(), 1) << "a complete section has no divider";
    EXPECT_EQ(dividers[0]->title(), QStringLiteral("Week 1"));
    const auto checks = challengeRows(sheet);
    ASSERT_EQ(checks.size(), 2);
    // The index stays the position in the section, not in the filtered list. The second row must
    // say 2, because the key its tick is stored under is built from that number.
    EXPECT_EQ(checks[0]->challengeIndex(), 0);
    EXPECT_EQ(checks[1]->challengeIndex(), 2);
    EXPECT_TRUE(checks[0]->autoRemove());
    // Two challenge rows and one divider, each group with its margins and end margin.
    EXPECT_DOUBLE_EQ(sheet.contentHeight(), (2 * 170 + 40 + 2 * 10 + 100) + (110 + 40 + 10 + 100));

    // A divider opens the section's guide in the same viewer as the section row does; the fixture
    // records it as title and address joined by a bar.
    dividers[0]->clicked();
    EXPECT_EQ(guides, QStringList { QStringLiteral("Week 1|https://cdn.test/guides/week-1.png") });
}

TEST_F(ChallengesTest, ATickedRemainingChallengeLeavesAfterThreeSecondsUnlessUndone)
{
    const auto rows = open(season());
    script->summary().clicked();
    BPCheckListPanel& sheet = script->checkList();
    auto checks = challengeRows(sheet);
    // Nothing is ticked yet, so both weeks are listed in full: 3 + 2.
    ASSERT_EQ(checks.size(), 5);

    // Ticked: stays for the undo window, then leaves.
    checks[0]->Tapped();
    EXPECT_TRUE(checks[0]->leaving());
    // Tests both sides of the limit: the row is still there at 2999 ms and gone at exactly 3000
    // ms.
    time.advance(2999);
    EXPECT_TRUE(checks[0]->shown());
    time.advance(1);
    EXPECT_FALSE(checks[0]->shown());
    EXPECT_FALSE(checks[0]->leaving());
    // The tick counts in the section row although its own row has left the sheet.
    EXPECT_EQ(rows[0]->countText(), QStringLiteral("1/3"));

    // Ticked and unticked within the window: stays.
    checks[1]->Tapped();
    time.advance(1000);
    // The second tap must end the wait as well as clear the tick, or the row would vanish during
    // the next five seconds.
    checks[1]->Tapped();
    EXPECT_FALSE(checks[1]->leaving());
    time.advance(5000);
    EXPECT_TRUE(checks[1]->shown());
    EXPECT_FALSE(checks[1]->isDone());

    // Ticked, unticked and ticked again: the last tap gets the whole window.
    checks[2]->Tapped();
    time.advance(1000);
    // Taps fall at 0, 1 and 2 s. A wait left over from the first would end at 3 s and hide the row
    // before the check at 3.5 s; the one from the last tap ends at 5 s.
    checks[2]->Tapped();
    time.advance(1000);
    checks[2]->Tapped();
    time.advance(1500);
    EXPECT_TRUE(checks[2]->shown()) << "3.5 s after the first tap, 1.5 s after the last";
    time.advance(1500);
    EXPECT_FALSE(checks[2]->shown());

    // Opened again, the list no longer holds what was ticked.
    script->summary().clicked();
    // Five less the two that stayed ticked. The challenge that was unticked is listed again.
    EXPECT_EQ(challengeRows(sheet).size(), 3);
}

TEST_F(ChallengesTest, RebuildingTheSheetEndsTheWaitsOfItsOldRows)
{
    open(season());
    script->summary().clicked();
    challengeRows(script->checkList())[0]->Tapped();
    // Compared with the count after the rebuild instead of with zero, so other waits on the clock
    // do not matter.
    const size_t before = time.pending();
    // Builds the sheet anew while a ticked row is still waiting. If that wait lived on, its
    // callback would reach a row that is gone.
    script->summary().clicked();
    EXPECT_LT(time.pending(), before);
    time.advance(5000); // nothing left to fire on the rows that went
}

TEST_F(ChallengesTest, ChallengeRowsShowRewardIconsBadgesAndVideoButton)
{
    const auto rows = open(season());
    rows[0]->checkListClicked();
    auto week1 = challengeRows(script->checkList());
    ASSERT_EQ(week1.size(), 3);
    // "5 tiers" is recognised as a tier reward, while the other rewards get their icon by name
    // through the fixture's lookup.
    EXPECT_TRUE(week1[0]->rewardIsTiers());
    EXPECT_TRUE(week1[0]->rewardIconVisible());
    EXPECT_EQ(week1[0]->rewardIcon(), QString()) << "tiers keep the row's own icon";
    EXPECT_TRUE(week1[0]->videoVisible());
    EXPECT_TRUE(week1[0]->counterVisible());
    EXPECT_EQ(week1[0]->counterText(), QStringLiteral("0/3"));
    EXPECT_EQ(week1[1]->rewardIcon(), QStringLiteral("icon:bp_spray_lantern_grin"));
    EXPECT_FALSE(week1[1]->videoVisible());
    EXPECT_FALSE(week1[1]->counterVisible());
    EXPECT_TRUE(week1[2]->timeLimitedVisible());

    // Both rows are clicked, but the second has no video, so a single address is expected.
    week1[0]->ClickYT();
    week1[1]->ClickYT();
    EXPECT_EQ(device.openedUrls, QStringList { QStringLiteral("https://video.test/w1-0") });

    rows[1]->checkListClicked();
    auto week2 = challengeRows(script->checkList());
    // Week 2 covers both ways to have no icon: the reward "x" and an empty one.
    EXPECT_FALSE(week2[0]->rewardIconVisible()) << "a one-character reward shows no icon";
    EXPECT_FALSE(week2[1]->rewardIconVisible());
}

TEST_F(ChallengesTest, GuidePictureOpensInTheViewerAndIsCounted)
{
    const auto rows = open(season());
    rows[0]->clicked();
    EXPECT_EQ(guides, QStringList { QStringLiteral("Week 1|https://cdn.test/guides/week-1.png") });
    // Opening a guide sends one event. The assertion also guards the last() calls below, which
    // need a non-empty list.
    ASSERT_EQ(analytics.count(QStringLiteral("CheckBPChallenge")), 1);
    EXPECT_EQ(analytics.events.last().param, QStringLiteral("guide"));
    EXPECT_EQ(analytics.events.last().value.toString(), QStringLiteral("Week 1"));
    rows[1]->clicked(); // no guide picture
    EXPECT_EQ(guides.size(), 1);
}

TEST_F(ChallengesTest, ANewSeasonStartsUntickedAndKeepsTheOldSeasonsTicks)
{
    script->checks().SetDone(9, QStringLiteral("Week 1"), 0, true);
    open(season(9));
    EXPECT_EQ(script->summary().countText(), QStringLiteral("1/5"));

    panels.panel->close();
    // New data while the panel is closed drops the built state, and initDone stays false until the
    // next opening.
    script->init(season(10));
    EXPECT_FALSE(script->initDone());
    script->initAndShow();
    // Season 10 has the same section names and positions, yet its keys begin with "BP_S_10", so
    // the tick of season 9 is not found and not overwritten.
    EXPECT_EQ(script->summary().countText(), QStringLiteral("0/5"));
    EXPECT_EQ(prefs->getInt(QStringLiteral("BP_S_9_SECT_Week 1_C_0")), 1);
}

TEST_F(ChallengesTest, NewDataWhileClosedRebuildsOnTheNextOpening)
{
    const auto first = open(season());
    // The panel must be closed first, since init on an open panel rebuilds at once.
    panels.panel->close();
    BPData renamed = season();
    // The section name is part of the tick key, so a renamed section also looks for its ticks
    // under new keys.
    renamed.sections[0].name = QStringLiteral("Week One");
    script->init(renamed);
    EXPECT_FALSE(script->initDone());
    EXPECT_TRUE(script->rows().isEmpty());
    script->initAndShow();
    const auto rows = sectionRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->title(), QStringLiteral("Week One"));
}

TEST_F(ChallengesTest, NewDataWhileOpenShowsInPlace)
{
    open(season());
    // There is no initAndShow after this: the open panel has to replace its rows within init.
    script->init(season(10));
    EXPECT_TRUE(script->initDone());
    EXPECT_EQ(sectionRows().size(), 2);
    EXPECT_EQ(sectionRows()[0]->getSeason(), 10);
}

TEST_F(ChallengesTest, TicksSurviveARestart)
{
    auto rows = open(season());
    rows[1]->checkListClicked();
    challengeRows(script->checkList())[1]->Tapped();
    // Destroys the script and reads the store back from its file, so the earlier row pointers are
    // dead and the rows are fetched again below.
    restart();
    rows = open(season());
    EXPECT_EQ(rows[1]->countText(), QStringLiteral("1/2"));
}
