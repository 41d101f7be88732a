// The comparison: the better-by marks and their plain forms, the five cards, both players'
// searches with their failures, stale answers and late answers.
#include "app/Panel.h"
#include "pvp/stats/QELPvPCompareScript.h"
#include "unit/stats/StatsFixture.h"

using namespace lantern;
using lantern::test::errorAnswer;
using lantern::test::kStatsUrl;
using lantern::test::statsAnswer;

namespace {

// better is 0 for no mark, otherwise the number of the player ahead. The two texts include the
// mark's markup, while betterBy and difference are the plain forms. The label becomes part of the
// test name, so it may hold only letters, digits and underscores.
struct MarkCase {
    const char* label;
    double value1;
    double value2;
    const char* text1;
    const char* text2;
    int better;
    const char* betterBy;
    const char* difference;
};

class CompareMarkTest : public ::testing::TestWithParam<MarkCase> { };

// The mark is the greater value divided by the other, less one, as a whole percentage: 30 / 20 =
// 1.5 gives +50%. The difference is value1 - value2 and keeps its sign, so 20 against 30 gives -10
// even though the mark reads +50%.
TEST_P(CompareMarkTest, RatioRowMarksTheGreaterValueWhenTheOtherIsAboveZero)
{
    const MarkCase& c = GetParam();
    const StatRow row = PvPCompareProfilePrefabScript::calculate(QStringLiteral("Wins"), c.value1, c.value2);
    EXPECT_EQ(row.value1.toStdString(), c.text1);
    EXPECT_EQ(row.value2.toStdString(), c.text2);
    EXPECT_EQ(row.better, c.better);
    EXPECT_EQ(row.betterBy.toStdString(), c.betterBy);
    EXPECT_EQ(row.difference.toStdString(), c.difference);
}

// With 12 against 0 there is no ratio to form, so no side is marked, yet the difference still says
// +12. Equal values give a plain "0" without a sign.
INSTANTIATE_TEST_SUITE_P(Ratios, CompareMarkTest,
    ::testing::Values(
        MarkCase { "thirty_vs_twenty", 30, 20, "30<size=60%><#22F600FF> +50%</color>", "20", 1, "+50%", "+10" },
        MarkCase { "second_better", 20, 30, "20", "30<size=60%><#22F600FF> +50%</color>", 2, "+50%", "-10" },
        MarkCase { "other_is_zero", 12, 0, "12", "0", 0, "", "+12" }, MarkCase { "equal", 5, 5, "5", "5", 0, "", "0" },
        // 9 / 8 is 12.5 % above: halves round away from zero.
        MarkCase { "half_rounds_up", 9, 8, "9<size=60%><#22F600FF> +13%</color>", "8", 1, "+13%", "+1" },
        MarkCase { "decimals", 2.5, 1.25, "2.5<size=60%><#22F600FF> +100%</color>", "1.25", 1, "+100%", "+1.25" }),
    [](const auto& info) { return std::string(info.param.label); });

// Values that are already percentages are subtracted, not divided: 12.5 against 10 is +2.5%, where
// a ratio would have said +25%.
TEST(CompareRows, PointsRowMarksTheDifferenceInPercentagePoints)
{
    const StatRow row = PvPCompareProfilePrefabScript::setValuesPerc(QStringLiteral("Win %"), 12.5, 10);
    EXPECT_EQ(row.value1, QStringLiteral("12.5%<size=60%><#22F600FF> +2.5%</color>"));
    EXPECT_EQ(row.value2, QStringLiteral("10%"));
    EXPECT_EQ(row.plain1, QStringLiteral("12.5%"));
    EXPECT_EQ(row.betterBy, QStringLiteral("+2.5%"));
    EXPECT_DOUBLE_EQ(row.bar1, 1.0);
    // The bars are scaled to the greater value, which fills its bar: 10 / 12.5 = 0.8.
    EXPECT_DOUBLE_EQ(row.bar2, 0.8);

    // No test for 0 here: any greater value is marked.
    const StatRow zero = PvPCompareProfilePrefabScript::setValuesPerc(QStringLiteral("Win %"), 0, 3.257);
    // Only the mark is rounded to two decimals, 3.257 - 0 becoming 3.26; the value itself keeps
    // its three.
    EXPECT_EQ(zero.value2, QStringLiteral("3.257%<size=60%><#22F600FF> +3.26%</color>"));
    EXPECT_EQ(zero.better, 2);
}

// Text that cannot be read as a number leaves nothing to compute, so there is no mark and no
// difference even though the other side is 1.5. The display form loses its tags, while the plain
// form keeps the received text.
TEST(CompareRows, TextsThatAreNotNumbersShowAsReceivedWithoutTags)
{
    const StatRow row = PvPCompareProfilePrefabScript::calculateText(
        QStringLiteral("K/D Ratio"), QStringLiteral("<b>n/a</b>"), QStringLiteral("1.5"));
    EXPECT_EQ(row.value1, QStringLiteral("n/a"));
    EXPECT_EQ(row.plain1, QStringLiteral("<b>n/a</b>"));
    EXPECT_EQ(row.value2, QStringLiteral("1.5"));
    EXPECT_EQ(row.better, 0);
    EXPECT_TRUE(row.difference.isEmpty());
}

class PvPCompareTest : public lantern::test::StatsTest {
protected:
    PvPCompareTest()
        : compare(*client, time, gateway())
    {
    }

    // Decodes the same text that the http answers use, so a profile set directly matches one that
    // arrives through a search.
    BRStatsResponse profileOf(const QString& name) { return *decodeJson<BRStatsResponse>(statsAnswer(name)); }

    // The flag picks the side, true for player 1. The name must be set first because
    // searchProfile() reads it from the script.
    void search(bool player1, const QString& name)
    {
        player1 ? compare.setName1(name) : compare.setName2(name);
        compare.searchProfile(player1);
    }

    QELPvPCompareScript compare;
};

TEST_F(PvPCompareTest, BothPlayersKnownGiveFiveCardsInModeOrder)
{
    compare.setProfile1(profileOf(QStringLiteral("One")));
    EXPECT_EQ(compare.name1(), QStringLiteral("One"));
    // One profile is not enough: the name is filled in at once, but the cards wait for the second
    // player.
    EXPECT_EQ(compare.cards().count(), 0);

    http.respond(kStatsUrl, statsAnswer(QStringLiteral("Two")));
    int scrolled = 0;
    // Connected before the search because the scripted answer is handled inside that call, and a
    // later connection would miss the signal.
    QObject::connect(&compare, &QELPvPCompareScript::scrollToTop, [&] { ++scrolled; });
    search(false, QStringLiteral("two"));

    EXPECT_EQ(compare.statusText(), QStringLiteral("One vs Two"));
    EXPECT_EQ(scrolled, 1);
    EXPECT_EQ(analytics.count(QStringLiteral("CompareSearch")), 1);
    ASSERT_EQ(compare.cards().count(), 5);
    QStringList labels;
    for (QObject* item : compare.cards().items()) {
        labels << qobject_cast<PvPCompareProfilePrefabScript*>(item)->modeLabel();
    }
    EXPECT_EQ(labels,
        (QStringList { QStringLiteral("Total"), QStringLiteral("Solo"), QStringLiteral("Duos"),
            QStringLiteral("Squads"), QStringLiteral("LTMs") }));
    // Cards follow the order checked above, so index 2 is Duos.
    auto* duos = qobject_cast<PvPCompareProfilePrefabScript*>(compare.cards().at(2));
    EXPECT_TRUE(duos->duoIcon());
    EXPECT_FALSE(duos->soloIcon());
    // The heading uses the name from the answer, "Two", although "two" was typed.
    EXPECT_EQ(duos->user2(), QStringLiteral("Two"));
    QStringList titles;
    for (const StatRow& row : duos->rows().rows()) {
        titles << row.title;
    }
    // The Duos card keeps the combined labels such as "Top 10/5/3", unlike the block for a single
    // profile, which shows the band of its own mode.
    EXPECT_EQ(titles,
        (QStringList { QStringLiteral("Score"), QStringLiteral("Wins"), QStringLiteral("Top 10/5/3"),
            QStringLiteral("Top 25/12/6"), QStringLiteral("Kills"), QStringLiteral("K/D Ratio"),
            QStringLiteral("Kills/Match"), QStringLiteral("Matches"), QStringLiteral("Win %") }));
    auto* total = qobject_cast<PvPCompareProfilePrefabScript*>(compare.cards().at(0));
    EXPECT_TRUE(total->lifetimeIcon());
}

// The search itself succeeds on both sides here. The status then names the player still needed,
// which is the one that was not searched.
TEST_F(PvPCompareTest, SaysWhichPlayerIsMissing)
{
    http.respond(kStatsUrl, statsAnswer(QStringLiteral("Only Two")));
    search(false, QStringLiteral("Only Two"));
    EXPECT_EQ(compare.statusText(), QStringLiteral("No Player 1 yet..."));

    // A second script is needed because compare now holds player 2, and searching player 1 there
    // would complete the pair.
    QELPvPCompareScript other(*client, time, gateway());
    other.setName1(QStringLiteral("Only One"));
    other.searchProfile(true);
    EXPECT_EQ(other.statusText(), QStringLiteral("No Player 2 yet..."));
}

// Three failures in a row hit player 2: no connection, an error sent by the service and an
// unreadable body. After these, player 1 must still be set and the search must be possible again,
// so the user can retry one side alone.
TEST_F(PvPCompareTest, FailuresKeepTheOtherPlayer)
{
    compare.setProfile1(profileOf(QStringLiteral("One")));
    http.fail(kStatsUrl, QStringLiteral("Host unreachable"));
    search(false, QStringLiteral("Two"));
    EXPECT_EQ(compare.statusText(), QStringLiteral("ERROR: Host unreachable"));
    EXPECT_EQ(compare.phase(), QStringLiteral("error"));
    EXPECT_TRUE(compare.searchEnabled());

    http.respond(kStatsUrl, errorAnswer("Unknown player"));
    search(false, QStringLiteral("Two"));
    EXPECT_EQ(compare.statusText(), QStringLiteral("Error: Unknown player"));
    EXPECT_TRUE(compare.statusAlert());

    http.respond(kStatsUrl, "not json at all");
    search(false, QStringLiteral("Two"));
    EXPECT_TRUE(compare.statusText().startsWith(QStringLiteral("ERROR: ")));
    EXPECT_TRUE(compare.searchEnabled());
    EXPECT_TRUE(compare.profile1().has_value());
    EXPECT_FALSE(compare.profile2().has_value());

    // A name made of spaces counts as empty. This also takes the phase out of "error", left by the
    // failure before it.
    compare.setName2(QStringLiteral("  "));
    compare.searchProfile(false);
    EXPECT_EQ(compare.statusText(), QStringLiteral("Input Field Empty..."));
    // Without both players there is nothing to compare yet.
    EXPECT_EQ(compare.phase(), QStringLiteral("empty"));
}

// A stale answer is not stored as player 2, so there is nothing to compare until a fresh one
// comes. The search stays disabled during the countdown, and the re-ask gets the standing fresh
// answer.
TEST_F(PvPCompareTest, AStaleAnswerIsNeverComparedAndIsAskedAgain)
{
    compare.setProfile1(profileOf(QStringLiteral("One")));
    http.respondOnce(kStatsUrl, statsAnswer(QStringLiteral("Two"), true));
    http.respond(kStatsUrl, statsAnswer(QStringLiteral("Two")));
    search(false, QStringLiteral("Two"));

    EXPECT_EQ(compare.cards().count(), 0);
    EXPECT_FALSE(compare.profile2().has_value());
    EXPECT_EQ(compare.statusText(), QStringLiteral("Profile found with old data, refreshing in 2."));
    EXPECT_FALSE(compare.searchEnabled());
    // Moves the virtual clock by the full countdown of two seconds. The re-ask and its answer both
    // happen inside this call.
    time.advance(2000);
    EXPECT_EQ(compare.statusText(), QStringLiteral("One vs Two"));
    EXPECT_EQ(compare.cards().count(), 5);
    EXPECT_TRUE(compare.searchEnabled());
}

// The first request and three re-asks, after 2, 4 and 4 seconds, make four requests within 10
// seconds. The second part adds one request, and closing the panel cancels its countdown, so the
// total stays at 5 after another minute.
TEST_F(PvPCompareTest, PersistentStalenessGivesUpAfterThreeAndClosingStopsEarlier)
{
    http.respond(kStatsUrl, statsAnswer(QStringLiteral("Stuck"), true));
    search(false, QStringLiteral("Stuck"));
    time.advance(2000 + 4000 + 4000);
    EXPECT_EQ(http.count(kStatsUrl), 4);
    EXPECT_EQ(compare.statusText(), QLatin1String(StaleRetry::kGaveUpText));
    EXPECT_TRUE(compare.searchEnabled());

    Panel panel(QStringLiteral("PvPCompare"), nullptr);
    compare.setPanel(&panel);
    panel.open();
    search(false, QStringLiteral("Stuck"));
    panel.close();
    time.advance(60000);
    EXPECT_EQ(http.count(kStatsUrl), 5);
    EXPECT_EQ(compare.statusText(), QLatin1String(StaleRetry::kStoppedText));
    EXPECT_TRUE(compare.searchEnabled());
}

TEST_F(PvPCompareTest, ALateAnswerForAnOlderSearchOfTheSamePlayerIsDropped)
{
    compare.setProfile1(profileOf(QStringLiteral("One")));
    http.hang(kStatsUrl);
    search(false, QStringLiteral("Old"));
    compare.favoriteChanged2(0); // the placeholder does nothing
    // Index 1 needs an entry behind it, so the options are set before the second choice. Choosing
    // it fills in name 2 and starts a search in one step, which is why two requests are then
    // waiting.
    compare.setFavoriteOptions({ QStringLiteral("- Favorites -"), QStringLiteral("New") });
    compare.favoriteChanged2(1);
    EXPECT_EQ(compare.name2(), QStringLiteral("New"));
    ASSERT_EQ(http.waiting(kStatsUrl), 2);

    // The oldest waiting request is released first. Its answer must neither fill player 2 nor
    // enable the search, because the request for "New" is still out.
    http.release(kStatsUrl, { statsAnswer(QStringLiteral("Old")), {}, 200 });
    EXPECT_FALSE(compare.profile2().has_value());
    EXPECT_FALSE(compare.searchEnabled());
    http.release(kStatsUrl, { statsAnswer(QStringLiteral("New")), {}, 200 });
    EXPECT_EQ(compare.profile2()->epicName, QStringLiteral("New"));
    EXPECT_EQ(compare.statusText(), QStringLiteral("One vs New"));
    EXPECT_TRUE(compare.searchEnabled());
}

} // namespace
