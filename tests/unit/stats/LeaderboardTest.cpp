// The wins leaderboard: drop-down positions to exact keys, 50 rows at most, one fetch a run,
// failures, the "..." button.
#include "app/Panel.h"
#include "pvp/stats/QELLeaderboardScript.h"
#include "pvp/stats/QELPvPSearchScript.h"
#include "unit/stats/StatsFixture.h"

using namespace lantern;
using lantern::test::kLeaderboardUrl;
using lantern::test::kStatsUrl;

namespace {

// Entry i gets the name number i + 1 and the value 1000 - i, so the twelfth entry is "Player 12"
// with 989. No rank is sent with the entries, so the positions the tests expect must come from the
// list order.
nlohmann::json board(const char* input, const char* team, int entries, const char* prefix = "Player")
{
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < entries; ++i) {
        list.push_back({ { "accountId", "id" + std::to_string(i) },
            { "name", std::string(prefix) + " " + std::to_string(i + 1) }, { "value", 1000 - i } });
    }
    return { { "inputMode", input }, { "teamMode", team }, { "entries", list } };
}

// An empty argument, answer({}), builds an empty vector and so a well-formed answer whose board
// list is empty. That is a different case from a body that is not JSON.
QByteArray answer(const std::vector<nlohmann::json>& boards)
{
    return QByteArray::fromStdString(nlohmann::json { { "leaderboards", boards } }.dump());
}

struct KeyCase {
    int position;
    const char* team;
    const char* input;
};

class LeaderboardKeyTest : public ::testing::TestWithParam<KeyCase> { };

TEST_P(LeaderboardKeyTest, PositionsMapToExactKeys)
{
    EXPECT_EQ(QELLeaderboardScript::getTeam(GetParam().position).toStdString(), GetParam().team);
    EXPECT_EQ(QELLeaderboardScript::getInput(GetParam().position).toStdString(), GetParam().input);
}

// Positions 3 and -1 lie just outside the three keys of each kind. Both must fall back to the
// first key instead of reading past the ends.
INSTANTIATE_TEST_SUITE_P(Positions, LeaderboardKeyTest,
    ::testing::Values(KeyCase { 0, "defaultsolo", "keyboardmouse" }, KeyCase { 1, "defaultduo", "gamepad" },
        KeyCase { 2, "defaultsquad", "touch" }, KeyCase { 3, "defaultsolo", "keyboardmouse" },
        KeyCase { -1, "defaultsolo", "keyboardmouse" }));

class LeaderboardTest : public lantern::test::StatsTest {
protected:
    // setPanel waits for the constructor body because members are built in declaration order:
    // panel does not exist yet while leaderboard is being constructed.
    LeaderboardTest()
        : leaderboard(*client, time, gateway(), dialog())
        , panel(QStringLiteral("Leaderboard"), nullptr)
    {
        leaderboard.setPanel(&panel);
    }

    // Joins the three shown columns with single spaces, so one string comparison such as "1 Player
    // 1 1000" checks position, name and wins together.
    QStringList rowTexts()
    {
        QStringList out;
        for (int i = 0; i < leaderboard.rows().count(); ++i) {
            const auto* row = leaderboard.row(i);
            out << row->position() + QLatin1Char(' ') + row->name() + QLatin1Char(' ') + row->wins();
        }
        return out;
    }

    QELLeaderboardScript leaderboard;
    Panel panel;
};

TEST_F(LeaderboardTest, ShowsTheChosenBoardNumberedFromOne)
{
    // The scripted answer must be in place before loadAndShow(), since the fetch completes inside
    // that call and the checks follow without any waiting.
    http.respond(kLeaderboardUrl,
        answer({ board("keyboardmouse", "defaultsolo", 12), board("gamepad", "defaultduo", 3, "Duo") }));
    leaderboard.loadAndShow();

    EXPECT_TRUE(panel.isOpen());
    EXPECT_EQ(leaderboard.statusText(), QStringLiteral("Leaderboard loaded."));
    EXPECT_EQ(leaderboard.loadedAt(), time.now().toString(QStringLiteral("H:mm")));
    EXPECT_EQ(leaderboard.titleText(), QStringLiteral("Wins Leaderboard for Solo - Keyboard & Mouse"));
    // Stops the test on a wrong count, because front() and back() below need a list that is not
    // empty.
    ASSERT_EQ(leaderboard.rows().count(), 12);
    EXPECT_EQ(rowTexts().front(), QStringLiteral("1 Player 1 1000"));
    EXPECT_EQ(rowTexts().back(), QStringLiteral("12 Player 12 989"));

    // After this call alone the choice is defaultduo with keyboardmouse, a pair the answer does
    // not hold. The input change that follows completes the pair gamepad and defaultduo.
    leaderboard.teamChosen(1);
    leaderboard.inputChosen(1);
    EXPECT_EQ(leaderboard.titleText(), QStringLiteral("Wins Leaderboard for Duos - Controller"));
    EXPECT_EQ(rowTexts(),
        (QStringList { QStringLiteral("1 Duo 1 1000"), QStringLiteral("2 Duo 2 999"), QStringLiteral("3 Duo 3 998") }));
    // Later changes only choose among the boards already loaded.
    EXPECT_EQ(http.count(kLeaderboardUrl), 1);
    ASSERT_EQ(analytics.count(QStringLiteral("LeadboardQuery")), 2);
    EXPECT_EQ(analytics.events.back().param, QStringLiteral("platformSearch"));
    EXPECT_EQ(analytics.events.back().value.toString(), QStringLiteral("Controller"));
}

// Input position 2 stands for the key "touch", and "Touch" with a capital must not match it. The
// title then reports the failure while the two rows of the first board stay in place.
TEST_F(LeaderboardTest, KeysMustMatchExactlyAndAMissingBoardKeepsTheRows)
{
    http.respond(
        kLeaderboardUrl, answer({ board("keyboardmouse", "defaultsolo", 2), board("Touch", "defaultsolo", 5) }));
    leaderboard.loadAndShow();
    leaderboard.inputChosen(2);

    EXPECT_EQ(leaderboard.titleText(), QStringLiteral("Failed to find leaderboard"));
    EXPECT_EQ(leaderboard.rows().count(), 2);
}

// Of 75 entries the first 50 are kept, so the last row has the value 1000 - 49 = 951.
TEST_F(LeaderboardTest, ShowsAtMostFiftyRows)
{
    http.respond(kLeaderboardUrl, answer({ board("keyboardmouse", "defaultsolo", 75) }));
    leaderboard.loadAndShow();
    ASSERT_EQ(leaderboard.rows().count(), 50);
    EXPECT_EQ(rowTexts().back(), QStringLiteral("50 Player 50 951"));
}

// The three one-time results are used up in the order they are queued, then the standing answer
// takes over. An empty list, a transport error and an unreadable body all leave the script without
// data, and that is what makes the next change fetch again.
TEST_F(LeaderboardTest, EmptyOrFailedAnswersAreAskedAgainOnTheNextChange)
{
    http.respondOnce(kLeaderboardUrl, answer({}));
    http.failOnce(kLeaderboardUrl, QStringLiteral("Timed out"), "gateway said no");
    http.respondOnce(kLeaderboardUrl, "{{{");
    http.respond(kLeaderboardUrl, answer({ board("keyboardmouse", "defaultsolo", 1) }));

    leaderboard.loadAndShow();
    EXPECT_EQ(leaderboard.statusText(), QStringLiteral("Empty result, please report."));
    EXPECT_EQ(leaderboard.phase(), QStringLiteral("error"));
    EXPECT_FALSE(leaderboard.hasData());
    // Position 0 is already chosen, so the selection does not change here. The call asks again
    // purely because no boards are held.
    leaderboard.teamChosen(0);
    EXPECT_EQ(leaderboard.statusText(), QStringLiteral("ERROR: Timed out | gateway said no"));
    EXPECT_TRUE(leaderboard.statusIsError());
    leaderboard.teamChosen(0);
    // Checks the prefix alone, so the wording that follows it for an unreadable body can change
    // without breaking the test.
    EXPECT_TRUE(leaderboard.statusText().startsWith(QStringLiteral("ERROR: ")));
    EXPECT_FALSE(leaderboard.busy());
    leaderboard.teamChosen(0);
    EXPECT_EQ(leaderboard.statusText(), QStringLiteral("Leaderboard loaded."));
    EXPECT_EQ(leaderboard.phase(), QStringLiteral("ready"));
    EXPECT_EQ(http.count(kLeaderboardUrl), 4);
    // With boards loaded, even a full loadAndShow() sends nothing, and the count stays at the four
    // requests made so far.
    leaderboard.loadAndShow();
    EXPECT_EQ(http.count(kLeaderboardUrl), 4);
}

// The limit applies to the whole status text, prefix and error included, not just to the 5000
// bytes of the body.
TEST_F(LeaderboardTest, AFailurePageIsCutInTheStatus)
{
    http.fail(kLeaderboardUrl, QStringLiteral("Server error"), QByteArray(5000, 'x'));
    leaderboard.loadAndShow();
    EXPECT_EQ(leaderboard.statusText().size(), QELLeaderboardScript::kStatusLimit);
}

// Both answers carry the board that is selected when they arrive. The first would therefore show a
// row if answers were matched by their keys; it has to be dropped because a newer request exists.
TEST_F(LeaderboardTest, OnlyTheNewestFetchIsShown)
{
    http.hang(kLeaderboardUrl);
    leaderboard.loadAndShow();
    leaderboard.inputChosen(1); // before the first answer: asks again
    ASSERT_EQ(http.waiting(kLeaderboardUrl), 2);
    http.release(kLeaderboardUrl, { answer({ board("gamepad", "defaultsolo", 1, "Old") }), {}, 200 });
    EXPECT_EQ(leaderboard.rows().count(), 0);
    // Dropping the old answer must not end the busy state, since the newer request is still out.
    EXPECT_TRUE(leaderboard.busy());
    http.release(kLeaderboardUrl, { answer({ board("gamepad", "defaultsolo", 2, "New") }), {}, 200 });
    EXPECT_EQ(rowTexts().front(), QStringLiteral("1 New 1 1000"));
    EXPECT_FALSE(leaderboard.busy());
}

TEST_F(LeaderboardTest, TheMoreButtonOpensThePlayersStats)
{
    QELPvPSearchScript search(*client, *prefs, time, time, device, gateway(), dialog());
    Panel statsPanel(QStringLiteral("PvPStats"), nullptr);
    search.setPanel(&statsPanel);
    leaderboard.setSearch(&search);
    http.respond(kLeaderboardUrl, answer({ board("keyboardmouse", "defaultsolo", 3) }));
    http.respond(kStatsUrl, lantern::test::statsAnswer(QStringLiteral("Player 2")));
    leaderboard.loadAndShow();
    // Rows are counted from 0, so index 1 is the second row, "Player 2". Its name goes to the
    // stats search, which opens its own panel and sends the request.
    leaderboard.row(1)->moreClicked();

    EXPECT_TRUE(statsPanel.isOpen());
    EXPECT_EQ(statsNamesSent(), QStringList { QStringLiteral("Player 2") });
    EXPECT_EQ(search.statusText(), QStringLiteral("Profile Loaded: Player 2"));
}

TEST_F(LeaderboardTest, HelpOpensTheSharedDialog)
{
    leaderboard.help();
    EXPECT_EQ(dialog().title(), QStringLiteral("BR Leaderboard Help"));
}

} // namespace
