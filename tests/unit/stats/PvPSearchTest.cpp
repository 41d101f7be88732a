// The PvP stats search: a search from typing to the shown block, its failures, the stale
// re-asks on virtual time, late answers, favourites and their three drop-downs, sharing.
#include "app/Panel.h"
#include "platform/PrefStore.h"
#include "pvp/stats/QELPvPCompareScript.h"
#include "pvp/stats/QELPvPSearchScript.h"
#include "unit/stats/StatsFixture.h"

using namespace lantern;
using lantern::test::errorAnswer;
using lantern::test::kStatsUrl;
using lantern::test::statsAnswer;

namespace {

class PvPSearchTest : public lantern::test::StatsTest {
protected:
    // The comparison is built first because makeSearch() hands its pointer to the search.
    PvPSearchTest()
    {
        compare = std::make_unique<QELPvPCompareScript>(*client, time, gateway());
        search = makeSearch();
    }

    // The virtual time is passed for both time arguments, so the countdowns and the loaded-at text
    // move only with time.advance(). A later call gives a new search on the same prefs and the
    // same comparison, as after a restart.
    std::unique_ptr<QELPvPSearchScript> makeSearch()
    {
        auto made = std::make_unique<QELPvPSearchScript>(*client, *prefs, time, time, device, gateway(), dialog());
        made->setCompare(compare.get());
        made->start();
        return made;
    }

    // Sets the text first, since searchProfile() reads the name from it.
    void searchFor(const QString& name)
    {
        search->setInputText(name);
        search->searchProfile();
    }

    // Returned as std::string so that it compares directly with plain literals and prints readably
    // when a check fails.
    [[nodiscard]] std::string status() const { return search->statusText().toStdString(); }

    /// The status each second for `seconds` seconds, starting now.
    std::vector<std::string> statusesOver(int seconds)
    {
        // The list has one entry more than the seconds asked for: statusesOver(2) gives the status
        // at 0, 1 and 2 seconds. Steps of one second keep the countdown texts in between from
        // being skipped.
        std::vector<std::string> seen { status() };
        for (int i = 0; i < seconds; ++i) {
            time.advance(1000);
            seen.push_back(status());
        }
        return seen;
    }

    // Declared before search and so destroyed after it, which keeps the pointer held by the search
    // valid for as long as the search exists.
    std::unique_ptr<QELPvPCompareScript> compare;
    std::unique_ptr<QELPvPSearchScript> search;
};

// Follows one name through the whole path: the typed "  storm chaser " is sent trimmed, and the
// spelling in the answer, "Storm Chaser", is what the status, the last search and the comparison
// then use.
TEST_F(PvPSearchTest, FoundProfileShowsItsTotalsAndBecomesPlayerOneOfTheComparison)
{
    http.respond(kStatsUrl, statsAnswer(QStringLiteral("Storm Chaser")));
    searchFor(QStringLiteral("  storm chaser "));

    EXPECT_EQ(lantern::test::StatsTest::statsNamesSent(), QStringList { QStringLiteral("storm chaser") });
    EXPECT_EQ(status(), "Profile Loaded: Storm Chaser");
    EXPECT_EQ(analytics.count(QStringLiteral("ProfileSearch")), 1);
    EXPECT_EQ(analytics.events.front().param, QStringLiteral("type"));
    EXPECT_EQ(analytics.events.front().value.toString(), QStringLiteral("PvP"));
    EXPECT_TRUE(search->statsVisible());
    EXPECT_TRUE(search->filterVisible());
    EXPECT_TRUE(search->ltmNoteVisible());
    EXPECT_TRUE(search->searchVisible());
    EXPECT_FALSE(search->busy());
    // Add and remove exclude each other: the name is not a favourite yet, so only add is offered.
    EXPECT_TRUE(search->addVisible());
    EXPECT_FALSE(search->removeVisible());
    EXPECT_EQ(search->lastSearch(), QStringLiteral("Storm Chaser"));
    EXPECT_EQ(search->loadedAt(), QStringLiteral("10:00"));
    EXPECT_EQ(search->stats().type(), QStringLiteral("totals"));
    EXPECT_EQ(search->stats().wins(), QStringLiteral("5"));
    // Stops the test if no profile was handed over, because the next line reads through the
    // optional.
    ASSERT_TRUE(compare->profile1().has_value());
    EXPECT_EQ(compare->profile1()->epicName, QStringLiteral("Storm Chaser"));
    EXPECT_EQ(compare->name1(), QStringLiteral("Storm Chaser"));
}

// Input of spaces alone is trimmed to nothing. The check comes before the request and before the
// analytics event, so neither is made.
TEST_F(PvPSearchTest, EmptyInputSendsNothing)
{
    searchFor(QStringLiteral("   "));
    EXPECT_EQ(status(), "Input Field Empty...");
    EXPECT_TRUE(http.requests().isEmpty());
    EXPECT_EQ(analytics.count(QStringLiteral("ProfileSearch")), 0);
}

struct FailureCase {
    const char* label;
    // A function and not a ready answer, because the http object belongs to the fixture and exists
    // only once a test runs.
    std::function<void(lantern::test::ScriptedHttp&)> script;
    std::string status;
    bool errorHint;
    bool profileHint;
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface
// alone.
class PvPSearchFailureTest : public PvPSearchTest, public ::testing::WithParamInterface<FailureCase> { };

TEST_P(PvPSearchFailureTest, ShowsItsOwnTextAndTheSearchButtonAgain)
{
    // The failure has to be scripted before the search, which gets its result within the call.
    GetParam().script(http);
    searchFor(QStringLiteral("Someone"));

    EXPECT_EQ(status(), GetParam().status);
    EXPECT_EQ(search->errorHintVisible(), GetParam().errorHint);
    EXPECT_EQ(search->profileHintVisible(), GetParam().profileHint);
    EXPECT_TRUE(search->searchVisible());
    EXPECT_FALSE(search->busy());
    EXPECT_FALSE(search->statsVisible());
    // A failed search must not leave a player 1 behind in the comparison.
    EXPECT_FALSE(compare->profile1().has_value());
}

// Three cases have no usable answer, including valid JSON whose "stale" is a string, and they
// share one text and the error hint. The last is a readable answer that carries an error, so its
// own message is shown with the profile hint.
INSTANTIATE_TEST_SUITE_P(Failures, PvPSearchFailureTest,
    ::testing::Values(
        FailureCase { "transport", [](auto& h) { h.fail(kStatsUrl, QStringLiteral("Connection refused")); },
            "Error response. Try again later.", true, false },
        FailureCase { "not_json", [](auto& h) { h.respond(kStatsUrl, "<html>Bad gateway</html>"); },
            "Error response. Try again later.", true, false },
        FailureCase { "wrong_types", [](auto& h) { h.respond(kStatsUrl, R"({"stale": "maybe"})"); },
            "Error response. Try again later.", true, false },
        FailureCase { "service_error", [](auto& h) { h.respond(kStatsUrl, errorAnswer("Player not found")); },
            "Error: Player not found", false, true }),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PvPSearchTest, AnErrorOfOneCharacterCountsAsSuccess)
{
    // Starts from a complete good answer and changes the error field alone, so nothing else can
    // decide the outcome. An error text of length 1 is treated as no error.
    auto answer = nlohmann::json::parse(statsAnswer(QStringLiteral("Someone")).toStdString());
    answer["error"] = "x";
    http.respond(kStatsUrl, QByteArray::fromStdString(answer.dump()));
    searchFor(QStringLiteral("Someone"));
    EXPECT_EQ(status(), "Profile Loaded: Someone");
    EXPECT_TRUE(search->statsVisible());
}

// The failed second search hides the block but leaves the first profile in currentStats() and
// lastSearch(). Code that reads these must not take a stored profile to mean that stats are on
// screen.
TEST_F(PvPSearchTest, ServiceErrorKeepsThePreviousStatsHidden)
{
    http.respondOnce(kStatsUrl, statsAnswer(QStringLiteral("First")));
    http.respondOnce(kStatsUrl, errorAnswer("Nope"));
    searchFor(QStringLiteral("First"));
    searchFor(QStringLiteral("Second"));

    EXPECT_FALSE(search->statsVisible());
    ASSERT_TRUE(search->currentStats().has_value());
    EXPECT_EQ(search->lastSearch(), QStringLiteral("First"));
}

// Requests go out at 0, 2, 6 and 10 seconds, the waits being 2, 4 and 4. The fourth stale answer
// ends the series, so a further minute adds nothing, and retries() reads 3 because the first
// request is not a retry.
TEST_F(PvPSearchTest, AStaleProfileIsAskedAgainAfterTwoThenFourSecondsAndGivesUpAfterThree)
{
    http.respond(kStatsUrl, statsAnswer(QStringLiteral("Always Stale"), true));
    searchFor(QStringLiteral("always stale"));

    // The stale stats show while the refresh runs.
    EXPECT_TRUE(search->statsVisible());
    EXPECT_TRUE(search->statusAlert());
    EXPECT_FALSE(search->searchVisible());
    EXPECT_EQ(search->phase(), QStringLiteral("retrying"));
    // The third text already says 4: at two seconds the re-ask goes out, is answered stale at
    // once, and starts the next countdown within the same step.
    EXPECT_EQ(statusesOver(2),
        (std::vector<std::string> { "Profile found with old data, refreshing in 2.",
            "Profile found with old data, refreshing in 1.", "Profile found with old data, refreshing in 4." }));
    // The re-ask uses the canonical name.
    EXPECT_EQ(statsNamesSent(), (QStringList { QStringLiteral("always stale"), QStringLiteral("Always Stale") }));
    // Stops one millisecond before the second wait ends, and the step of 1 after it must then send
    // the request. Together they fix the wait at exactly 4000.
    time.advance(3999);
    EXPECT_EQ(statsNamesSent().size(), 2);
    time.advance(1);
    EXPECT_EQ(statsNamesSent().size(), 3);
    time.advance(4000);
    EXPECT_EQ(statsNamesSent().size(), 4);
    EXPECT_EQ(status(), StaleRetry::kGaveUpText);
    EXPECT_EQ(search->phase(), QStringLiteral("error"));
    EXPECT_TRUE(search->searchVisible());
    EXPECT_FALSE(search->busy());
    // Giving up is shown as an error, but the old stats stay visible since they are still the best
    // data held.
    EXPECT_TRUE(search->statsVisible());
    time.advance(60000);
    EXPECT_EQ(statsNamesSent().size(), 4);
    EXPECT_EQ(search->retries(), 3);
}

// The fresh answer must clear the alert and cancel any further countdown; the idle minute
// afterwards shows that no third request was left scheduled.
TEST_F(PvPSearchTest, AFreshAnswerEndsTheReAsks)
{
    http.respondOnce(kStatsUrl, statsAnswer(QStringLiteral("Soon Fresh"), true));
    http.respond(kStatsUrl, statsAnswer(QStringLiteral("Soon Fresh")));
    searchFor(QStringLiteral("Soon Fresh"));
    time.advance(2000);

    EXPECT_EQ(status(), "Profile Loaded: Soon Fresh");
    EXPECT_FALSE(search->statusAlert());
    EXPECT_TRUE(search->searchVisible());
    time.advance(60000);
    EXPECT_EQ(http.count(kStatsUrl), 2);
}

TEST_F(PvPSearchTest, ClosingThePanelStopsTheReAsks)
{
    Panel panel(QStringLiteral("PvPStats"), nullptr);
    search->setPanel(&panel);
    panel.open();
    http.respond(kStatsUrl, statsAnswer(QStringLiteral("Always Stale"), true));
    searchFor(QStringLiteral("Always Stale"));
    time.advance(1000);
    // Closes one second into a countdown of two, so a re-ask is still pending at this moment and
    // has to be cancelled.
    panel.close();
    time.advance(60000);

    EXPECT_EQ(http.count(kStatsUrl), 1);
    EXPECT_EQ(status(), StaleRetry::kStoppedText);
    EXPECT_TRUE(search->searchVisible());

    // An answer that arrives after the panel closed starts no countdown either.
    http.hang(kStatsUrl);
    panel.open();
    searchFor(QStringLiteral("Always Stale"));
    // This time the request itself is still out when the panel closes. Its answer is accepted and
    // its stats are shown, but being stale it would normally start a countdown, and that must not
    // happen behind a closed panel.
    panel.close();
    http.release(kStatsUrl, { statsAnswer(QStringLiteral("Always Stale"), true), {}, 200 });
    time.advance(60000);
    EXPECT_EQ(http.count(kStatsUrl), 2);
    EXPECT_EQ(status(), StaleRetry::kStoppedText);
    EXPECT_TRUE(search->statsVisible());
}

// Releasing goes from the oldest request to the newest. The answer for "Slow One" must change
// neither the status nor the busy state, and the comparison must end up with the newest name too.
TEST_F(PvPSearchTest, ALateAnswerForAnOlderSearchIsDropped)
{
    http.hang(kStatsUrl);
    searchFor(QStringLiteral("Slow One"));
    searchFor(QStringLiteral("Quick One"));
    ASSERT_EQ(http.waiting(kStatsUrl), 2);
    http.release(kStatsUrl, { statsAnswer(QStringLiteral("Slow One")), {}, 200 }); // the older one
    EXPECT_EQ(status(), "Retrieving data...");
    EXPECT_TRUE(search->busy());
    http.release(kStatsUrl, { statsAnswer(QStringLiteral("Quick One")), {}, 200 });

    EXPECT_EQ(status(), "Profile Loaded: Quick One");
    EXPECT_EQ(search->lastSearch(), QStringLiteral("Quick One"));
    EXPECT_EQ(compare->profile1()->epicName, QStringLiteral("Quick One"));
}

// The old countdown has one second left when the new search starts. If it survived, "Old Stale"
// would be asked again and its answer could replace the newer profile, so the full list of sent
// names is compared.
TEST_F(PvPSearchTest, ANewSearchEndsTheCountdownOfAnOlderOne)
{
    http.respondOnce(kStatsUrl, statsAnswer(QStringLiteral("Old Stale"), true));
    http.respond(kStatsUrl, statsAnswer(QStringLiteral("Newer")));
    searchFor(QStringLiteral("Old Stale"));
    time.advance(1000);
    searchFor(QStringLiteral("Newer"));
    time.advance(60000);

    EXPECT_EQ(statsNamesSent(), (QStringList { QStringLiteral("Old Stale"), QStringLiteral("Newer") }));
    EXPECT_EQ(status(), "Profile Loaded: Newer");
}

// The typed "alpha" is stored as "Alpha", the spelling of the answer. A change to the favourites
// has to reach the drop-down of the search and both of the comparison.
TEST_F(PvPSearchTest, FavouritesFeedAllThreeDropDownsAndSurviveARestart)
{
    http.respond(kStatsUrl, statsAnswer(QStringLiteral("Alpha")));
    searchFor(QStringLiteral("alpha"));
    search->addFavorite();
    EXPECT_EQ(status(), "Favorite Added...");
    EXPECT_FALSE(search->addVisible());
    // A second add of the same name stores it once.
    search->addFavorite();

    const QStringList expected { QStringLiteral("- Favorites -"), QStringLiteral("Alpha") };
    EXPECT_EQ(search->favorites().options(), expected);
    EXPECT_EQ(compare->favorites1().options(), expected);
    EXPECT_EQ(compare->favorites2().options(), expected);
    EXPECT_EQ(prefs->getString(QStringLiteral("PVP_FAV_JSON_DATA")), QStringLiteral(R"({"favorites":["Alpha"]})"));

    // The new search gets the names from prefs, since nothing else carries them over from the old
    // object.
    search = makeSearch();
    EXPECT_EQ(search->favorites().options(), expected);
    EXPECT_EQ(compare->favorites2().options(), expected);
}

// The stored list holds Beta twice. The drop-down counts the placeholder as 0, so Alpha is 1 and
// the two Betas are 2 and 3. Removing takes out one of them and leaves Alpha and the other Beta.
TEST_F(PvPSearchTest, ChoosingAFavouriteSearchesItAndRemovingDropsOnlyThatName)
{
    prefs->setString(QStringLiteral("PVP_FAV_JSON_DATA"), QStringLiteral(R"({"favorites":["Alpha","Beta","Beta"]})"));
    // Built again because the fixture's search was started before these favourites were written.
    search = makeSearch();
    http.respond(kStatsUrl, statsAnswer(QStringLiteral("Beta")));

    search->favoriteChanged(0); // the placeholder does nothing
    EXPECT_TRUE(http.requests().isEmpty());
    search->favoriteChanged(2);
    EXPECT_EQ(search->inputText(), QStringLiteral("Beta"));
    EXPECT_EQ(statsNamesSent(), QStringList { QStringLiteral("Beta") });
    EXPECT_TRUE(search->removeVisible());
    EXPECT_FALSE(search->addVisible());

    search->removeFavorite();
    EXPECT_EQ(status(), "Favorite Removed...");
    EXPECT_FALSE(search->removeVisible());
    EXPECT_EQ(search->favoriteNames().load(), (QStringList { QStringLiteral("Alpha"), QStringLiteral("Beta") }));
    // The removed entry was the one chosen, so the drop-down goes back to the placeholder instead
    // of pointing at whatever moved into its place.
    EXPECT_EQ(search->favorites().currentIndex(), 0);
}

// The drop-down stands on Alpha while the profile shown is Beta. Removal must follow the profile;
// going by the drop-down index would delete Alpha and keep Beta.
TEST_F(PvPSearchTest, RemoveAfterTypingAFavouriteRemovesTheProfileShown)
{
    prefs->setString(QStringLiteral("PVP_FAV_JSON_DATA"), QStringLiteral(R"({"favorites":["Alpha","Beta"]})"));
    search = makeSearch();
    http.respond(kStatsUrl, statsAnswer(QStringLiteral("Alpha")));
    search->favoriteChanged(1);
    http.respond(kStatsUrl, statsAnswer(QStringLiteral("Beta")));
    searchFor(QStringLiteral("Beta")); // typed, while the drop-down still showed Alpha
    ASSERT_TRUE(search->removeVisible());

    search->removeFavorite();
    EXPECT_EQ(search->favoriteNames().load(), QStringList { QStringLiteral("Alpha") });
}

// "ALPHA" is not equal to the stored "Alpha", so the typed text alone would not count as a
// favourite. Once the answer brings the spelling "Alpha", remove is offered and add is hidden.
TEST_F(PvPSearchTest, FavouriteTestIsExactWhileTheAnswerDecidesByTheCanonicalName)
{
    prefs->setString(QStringLiteral("PVP_FAV_JSON_DATA"), QStringLiteral(R"({"favorites":["Alpha"]})"));
    search = makeSearch();
    http.hang(kStatsUrl);
    searchFor(QStringLiteral("ALPHA"));
    http.release(kStatsUrl, { statsAnswer(QStringLiteral("Alpha")), {}, 200 });

    EXPECT_TRUE(search->removeVisible());
    EXPECT_FALSE(search->addVisible());
}

// Damaged storage must not stop the search from starting: the list falls back to the placeholder
// alone, and a log line names the key concerned.
TEST_F(PvPSearchTest, UnreadableStoredFavouritesReadAsNone)
{
    prefs->setString(QStringLiteral("PVP_FAV_JSON_DATA"), QStringLiteral("{not json"));
    search = makeSearch();
    EXPECT_EQ(search->favorites().options(), QStringList { QStringLiteral("- Favorites -") });
    EXPECT_TRUE(log.contains(QStringLiteral("Unreadable favourites under PVP_FAV_JSON_DATA")));
}

TEST_F(PvPSearchTest, ModesWithoutMatchesCannotBeChosen)
{
    // The last argument lists the modes that get no matches in the answer, here solo and ltm.
    http.respond(kStatsUrl, statsAnswer(QStringLiteral("Duo Only"), false, { "solo", "ltm" }));
    searchFor(QStringLiteral("Duo Only"));
    PvPProfileFilterScript& filter = search->filter();

    EXPECT_FALSE(filter.isAvailable(PvPProfileFilterScript::kSolo));
    EXPECT_TRUE(filter.isAvailable(PvPProfileFilterScript::kDuos));
    EXPECT_EQ(filter.background(PvPProfileFilterScript::kSolo), QColor(0x5E, 0x5E, 0x5E));
    EXPECT_EQ(filter.background(PvPProfileFilterScript::kDuos), QColor(0x54, 0x31, 0x61));
    EXPECT_EQ(filter.totalTextColor(), QColor(Qt::white));

    // Choosing a mode without matches is ignored, so the filter stays on total and the block keeps
    // its type.
    filter.squadSelected(PvPProfileFilterScript::kSolo);
    EXPECT_TRUE(filter.isTotalSelected());
    EXPECT_EQ(search->stats().type(), QStringLiteral("totals"));

    filter.squadSelected(PvPProfileFilterScript::kDuos);
    EXPECT_TRUE(filter.isDuoSelected());
    // Duos has the value 1, which is also its row in the model, as the index(1) lookups below rely
    // on. Total is not one of the rows and reads as -1.
    EXPECT_EQ(filter.getSquadValue(), 1);
    EXPECT_EQ(search->stats().type(), QStringLiteral("duos"));
    EXPECT_EQ(search->stats().wins(), QStringLiteral("2"));
    // The background differs for an unavailable, an available and a chosen mode. Text is white
    // when chosen and partly transparent black when not, so choosing Duos also dims the total text
    // that was white before.
    EXPECT_EQ(filter.background(PvPProfileFilterScript::kDuos), QColor(0x7F, 0x38, 0x99));
    EXPECT_EQ(filter.textColor(PvPProfileFilterScript::kDuos), QColor(Qt::white));
    EXPECT_EQ(filter.textColor(PvPProfileFilterScript::kSquads), QColor(0, 0, 0, 0x90));
    EXPECT_EQ(filter.totalTextColor(), QColor(0, 0, 0, 0x90));
    EXPECT_TRUE(filter.data(filter.index(1), PvPProfileFilterScript::SelectedRole).toBool());

    filter.totalFilterClicked();
    EXPECT_EQ(search->stats().type(), QStringLiteral("totals"));
    EXPECT_FALSE(filter.data(filter.index(1), PvPProfileFilterScript::SelectedRole).toBool());

    // A new profile resets the filter to "total".
    filter.squadSelected(PvPProfileFilterScript::kDuos);
    // The name is the same as before, so the reset comes with any loaded answer and does not
    // depend on the player changing.
    searchFor(QStringLiteral("Duo Only"));
    EXPECT_TRUE(filter.isTotalSelected());
    EXPECT_EQ(filter.getSquadValue(), -1);
}

// Before any search no mode has matches, so each of the four indexes reads as unavailable and the
// filter as a whole stays hidden.
TEST_F(PvPSearchTest, FilterHidesUntilThereAreStats)
{
    EXPECT_FALSE(search->filterVisible());
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(search->filter().isAvailable(i));
    }
}

struct BlockCase {
    const char* type;
    const char* top2;
    const char* top3;
};

class StatsBlockTest : public ::testing::TestWithParam<BlockCase> { };

// The block is loaded directly, without a search. Wins, second and third place have different
// numbers, so a value placed under the wrong label would show up in the text.
TEST_P(StatsBlockTest, BandLabelsFollowTheMode)
{
    PvPProfileStatsPrefabScriptV2 block;
    BRStats stats;
    stats.wins = 7;
    stats.secondPlace = 11;
    stats.thirdPlace = 19;
    stats.score = 4200;
    stats.matches = 90;
    stats.kills = 150;
    stats.winPercentage = QStringLiteral("7.8");
    stats.killsPerMatch = QStringLiteral("1.67");
    stats.killsPerDeath = QStringLiteral("1.81");
    block.load(stats, QLatin1String(GetParam().type));

    EXPECT_EQ(block.top2Label().toStdString(), GetParam().top2);
    EXPECT_EQ(block.top3Label().toStdString(), GetParam().top3);
    // Label and number share one text, split by a line break, with the colour markup around the
    // label alone.
    EXPECT_EQ(block.winsText(), QStringLiteral("<color=#FAE469>Wins</color>\n7"));
    EXPECT_EQ(block.top2Text(),
        QStringLiteral("<color=#14C1FA>") + QLatin1String(GetParam().top2) + QStringLiteral("</color>\n11"));
    std::vector<std::pair<std::string, std::string>> rows;
    for (const StatRow& row : block.rows().rows()) {
        rows.emplace_back(row.title.toStdString(), row.value1.toStdString());
    }
    // The percentages and ratios arrive as text and are shown as given; only the win percentage
    // gets a sign added, "7.8" becoming "7.8%".
    EXPECT_EQ(rows,
        (std::vector<std::pair<std::string, std::string>> { { "Score", "4200" }, { "Matches Played", "90" },
            { "Win Percentage", "7.8%" }, { "Kills", "150" }, { "Kills/Match", "1.67" }, { "K/D Ratio", "1.81" } }));
}

// The type given to load() picks the labels: totals combine the bands of three modes, while solo,
// duos and squads show their own. The type also names the test, so it must stay free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Modes, StatsBlockTest,
    ::testing::Values(BlockCase { "totals", "Top 10/5/3", "Top 25/12/6" }, BlockCase { "ltm", "'Second'", "'Third'" },
        BlockCase { "solo", "Top 10", "Top 25" }, BlockCase { "duos", "Top 5", "Top 12" },
        BlockCase { "squads", "Top 3", "Top 6" }),
    [](const auto& info) { return std::string(info.param.type); });

// Uses the name from the answer, not the typed "senor". In the link it is percent-encoded as
// UTF-8, so ñ becomes %C3%B1 and the slash %2F; left as they are, "/", "&" and "?" would change
// the structure of the address. The message text keeps the name readable.
TEST_F(PvPSearchTest, ShareSendsAnEscapedLinkWhenSharingIsEnabled)
{
    prefs->setString(QStringLiteral("brStatsShareURL"), QStringLiteral("https://site.test/stats/"));
    prefs->setInt(QStringLiteral("brStatsSharingEnabled"), 1);
    search = makeSearch();
    http.respond(kStatsUrl, statsAnswer(QStringLiteral("Señor Two/Words&?")));
    searchFor(QStringLiteral("senor"));
    ASSERT_TRUE(search->shareVisible());
    search->Share();

    ASSERT_EQ(device.shares.size(), 1);
    EXPECT_EQ(device.shares.front().url, QStringLiteral("https://site.test/stats/Se%C3%B1or%20Two%2FWords%26%3F"));
    EXPECT_EQ(device.shares.front().text, QStringLiteral("Check out Señor Two/Words&? Skarveld Stats!"));
    EXPECT_EQ(analytics.count(QStringLiteral("ShareStats")), 1);
}

// Sharing is hidden at first because the setting is absent, then because of the system version
// although the setting is on. Both conditions have to hold before the button appears.
TEST_F(PvPSearchTest, SharingIsHiddenWhenDisabledOrOnTheOldAndroidVersion)
{
    http.respond(kStatsUrl, statsAnswer(QStringLiteral("Someone")));
    searchFor(QStringLiteral("Someone"));
    EXPECT_FALSE(search->shareVisible());

    prefs->setInt(QStringLiteral("brStatsSharingEnabled"), 1);
    device.os = QStringLiteral("Android OS 8.0.0 / API-26 (XYZ)");
    searchFor(QStringLiteral("Someone"));
    EXPECT_FALSE(search->shareVisible());
    // Called directly to show that Share() checks the conditions itself and does not rely on the
    // button being hidden.
    search->Share();
    EXPECT_TRUE(device.shares.isEmpty());
}

// Without settings a default text is shown, the link is hidden and OpenUrl() does nothing.
TEST_F(PvPSearchTest, CreditsComeFromTheRemoteSettings)
{
    EXPECT_EQ(search->creditText(), QStringLiteral("Stats by us :)"));
    EXPECT_FALSE(search->creditLinkVisible());
    search->OpenUrl();
    EXPECT_TRUE(device.openedUrls.isEmpty());

    prefs->setString(QStringLiteral("brStatsSiteText"), QStringLiteral("Stats by the Lantern team"));
    prefs->setString(QStringLiteral("brStatsSiteURL"), QStringLiteral("https://site.test/"));
    // Settings written after the first start are picked up by calling start() again on the same
    // object.
    search->start();
    EXPECT_EQ(search->creditText(), QStringLiteral("Stats by the Lantern team"));
    search->OpenUrl();
    EXPECT_EQ(device.openedUrls, QStringList { QStringLiteral("https://site.test/") });
}

// One call has to open the panel, put the entry's name in the input and run the search, so the
// user sees the same state as after typing the name.
TEST_F(PvPSearchTest, ALeaderboardPlayerIsSearchedAndThePanelOpens)
{
    Panel panel(QStringLiteral("PvPStats"), nullptr);
    search->setPanel(&panel);
    http.respond(kStatsUrl, statsAnswer(QStringLiteral("Top Player")));
    search->showLBData(BRLeaderboardEntry { QStringLiteral("id-1"), QStringLiteral("Top Player"), 900 });

    EXPECT_TRUE(panel.isOpen());
    EXPECT_EQ(search->inputText(), QStringLiteral("Top Player"));
    EXPECT_EQ(status(), "Profile Loaded: Top Player");
}

TEST_F(PvPSearchTest, HelpOpensTheSharedDialog)
{
    search->help();
    EXPECT_EQ(dialog().title(), QStringLiteral("Profile Search Help"));
    // Checks a single phrase, so the rest of the help text can be reworded without touching the
    // test.
    EXPECT_TRUE(dialog().text().contains(QStringLiteral("every 15 minutes")));
}

} // namespace
