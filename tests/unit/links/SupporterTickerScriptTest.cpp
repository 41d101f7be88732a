/*
 * Checks a line of supporter names that changes on a fake clock. The stored launch count decides
 * at start between the ticker on odd launches and a notice on even ones. Names arrive in two lists
 * through separate calls, before or after the start, and are merged into one cycle list that is
 * shown three at a time, one group per kCycleMs. A first list shows at once, whereas a list that
 * replaces a running one waits for the next tick.
 */
#include "app/links/SupporterTickerScript.h"

#include "support/TestEnv.h"

using namespace lantern;
using lantern::test::LanternTest;

namespace {

// Numbers the names from 1, so an expected group can be read off directly: P4 is the first name of
// the second group.
QStringList names(const QString& prefix, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i) {
        out << prefix + QString::number(i);
    }
    return out;
}

} // namespace

class SupporterTickerTest : public LanternTest {
protected:
    /// A ticker on launch `launch`, already started.
    SupporterTickerScript& onLaunch(int launch)
    {
        // The count is stored before start, which reads it to choose between ticker and notice.
        prefs->setInt(QStringLiteral("RATE_LAUNCHES"), launch);
        ticker = std::make_unique<SupporterTickerScript>(*prefs, time);
        ticker->start();
        return *ticker;
    }

    /// The texts shown over `groups` cycles, starting with the one on screen.
    QStringList shown(int groups)
    {
        // The first group is already on screen, so n groups need only n - 1 steps of the clock.
        QStringList out { ticker->supporterText() };
        for (int i = 1; i < groups; ++i) {
            time.advance(SupporterTickerScript::kCycleMs);
            out << ticker->supporterText();
        }
        return out;
    }

    std::unique_ptr<SupporterTickerScript> ticker;
};

TEST_F(SupporterTickerTest, OddLaunchesShowTheTickerAndEvenOnesTheNotice)
{
    for (int launch = 1; launch <= 4; ++launch) {
        auto& t = onLaunch(launch);
        EXPECT_EQ(t.tickerVisible(), launch % 2 == 1) << launch;
        EXPECT_EQ(t.noticeVisible(), launch % 2 == 0) << launch;
        // Names are handed over on even launches too, to show that they start no cycle while the
        // notice is up.
        t.SetPatreaons(names(QStringLiteral("P"), 4));
        EXPECT_EQ(t.routineStarted(), launch % 2 == 1) << "no cycling behind the notice";
    }
}

TEST_F(SupporterTickerTest, SevenNamesCycleInGroupsOfThreeThreeAndOneThenStartOver)
{
    auto& t = onLaunch(1);
    t.SetPatreaons(names(QStringLiteral("P"), 7));
    // Seven names make groups of 3, 3 and 1. The last group stays short instead of being filled
    // from the front, and the fourth step begins again at P1.
    EXPECT_EQ(shown(5), (QStringList { "P1, P2, P3", "P4, P5, P6", "P7", "P1, P2, P3", "P4, P5, P6" }));
    EXPECT_TRUE(log.has(QStringLiteral("CyclieList C: 7")));
}

TEST_F(SupporterTickerTest, FirstTierNamesJoinOnlyWhileThereAreFewerThanTwentyCrowdfundingNames)
{
    // The limit is exactly 20: with 20 crowdfunding names the two first-tier names stay out, with
    // 19 they join and make 21. With none they are the whole list.
    const struct {
        int crowdfunding;
        int cycled;
    } cases[] = { { 25, 25 }, { 20, 20 }, { 19, 21 }, { 0, 2 } };
    for (const auto& c : cases) {
        auto& t = onLaunch(1);
        t.SetMythics({ QStringLiteral("M1"), QStringLiteral("M2") });
        t.SetPatreaons(names(QStringLiteral("P"), c.crowdfunding));
        EXPECT_EQ(t.cycleList().size(), c.cycled) << c.crowdfunding;
        // A list longer than the crowdfunding names alone must be the one that holds M1, so this
        // ties the size to its cause.
        EXPECT_EQ(t.cycleList().contains(QStringLiteral("M1")), c.cycled > c.crowdfunding) << c.crowdfunding;
    }
    EXPECT_EQ(ticker->cycleList().first(), QStringLiteral("M1"));
}

TEST_F(SupporterTickerTest, ANewListRestartsTheCycleWithoutASecondTask)
{
    auto& t = onLaunch(3);
    t.SetPatreaons(names(QStringLiteral("P"), 7));
    time.advance(SupporterTickerScript::kCycleMs);
    EXPECT_EQ(t.supporterText(), QStringLiteral("P4, P5, P6"));
    // The number of waiting timers is noted to prove that the new list reuses the running cycle; a
    // second one would make the names change twice as often.
    const size_t timers = time.pending();

    t.SetPatreaons(names(QStringLiteral("Q"), 4));
    EXPECT_EQ(t.cycleIndex(), 0);
    EXPECT_EQ(time.pending(), timers);
    EXPECT_EQ(t.supporterText(), QStringLiteral("P4, P5, P6")) << "the new list shows at the next tick";
    // The first text is still the old group, so it is cut off before comparing. The four new names
    // then make a group of three and a group of one.
    EXPECT_EQ(shown(4).mid(1), (QStringList { "Q1, Q2, Q3", "Q4", "Q1, Q2, Q3" }));
}

TEST_F(SupporterTickerTest, NamesThatArriveBeforeTheStartAreCycledAndNoNamesShowNothing)
{
    prefs->setInt(QStringLiteral("RATE_LAUNCHES"), 1);
    SupporterTickerScript early(*prefs, time);
    // The names come before start has read the launch count, so they must be kept and shown by
    // start itself.
    early.SetPatreaons(names(QStringLiteral("P"), 2));
    early.start();
    EXPECT_TRUE(early.routineStarted());
    EXPECT_EQ(early.supporterText(), QStringLiteral("P1, P2"));

    auto& empty = onLaunch(5);
    empty.SetPatreaons({});
    // Several ticks pass with an empty list, to show that cycling over nothing leaves the text
    // empty.
    time.advance(3 * SupporterTickerScript::kCycleMs);
    EXPECT_TRUE(empty.supporterText().isEmpty());
}
