/*
 * Tests the player statistics, leaderboard and profile endpoints of a running server against the
 * roster of invented players, whose names stand for special cases. Each fixture test gets its own
 * server from `SetUp`, so the count of stale answers starts at zero and the order of tests does
 * not matter. Within a test the order does matter, since asking for a stale player uses up one of
 * the stale answers. Two tests need no server: one compares the icon lists with the files on disk,
 * the other checks the case folding that name lookup depends on.
 */
#include "PlayerRoster.h"
#include "ServerFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace fs = std::filesystem;
using lantern::contentserver::FailureRule;
using lantern::contentserver::foldCase;
using lantern::contentserver::PlayerRoster;
using lantern::contentserver::test::ServerFixture;
using Json = nlohmann::json;

namespace {

// `dump` escapes quotes and backslashes, so any UTF-8 name is fine. It throws on bytes that are
// not UTF-8, which is why the test of malformed requests writes that body by hand.
std::string nameBody(const std::string& name)
{
    return Json { { "name", name } }.dump();
}

class StatsServiceTest : public ServerFixture {
protected:
    void SetUp() override { start(); }

    // The slash at the end belongs to the path: without it the same POST is answered with 405.
    Json stats(const std::string& name) { return jsonOf(postJson("/api/br/stats/", nameBody(name))); }
    Json profile(const std::string& name) { return jsonOf(postJson("/api/stw/profile/", nameBody(name))); }
};

struct Lookup {
    std::string typed;
    std::string canonical; ///< empty: the answer is an error
};

// An unknown player is no HTTP failure: the answer is a 200 with a text in `error`, which is why
// `jsonOf` can read every case here.
TEST_F(StatsServiceTest, FindsPlayersWhateverTheLetterCaseAndAnswersOthersWithAnError)
{
    // Far longer than any name in the table, to show that the error quotes it uncut.
    const std::string longName(500, 'x');
    const std::vector<Lookup> cases {
        { "Skald of Ember", "Skald of Ember" },
        { "skald OF ember", "Skald of Ember" },
        { "åsa stormbringer", "Åsa Stormbringer" },
        { "ŁUKASZ RIME", "Łukasz Rime" },
        { "ZOË DRIFTWOOD", "Zoë Driftwood" },
        { "Skald of Ember ", "" }, // the client trims, not the service
        { "Nobody Here", "" },
        { "quote \" and back\\slash", "" },
        { "lantern 🏮 night", "" },
        { longName, "" },
    };
    for (const Lookup& c : cases) {
        SCOPED_TRACE(c.typed.substr(0, 40));
        const Json answer = stats(c.typed);
        if (c.canonical.empty()) {
            // Stops the test when there is no text, because `get<std::string>` would throw on
            // another type.
            ASSERT_TRUE(answer["error"].is_string());
            // The whole name came through the JSON body intact: the error quotes it.
            EXPECT_NE(answer["error"].get<std::string>().find("\"" + c.typed + "\""), std::string::npos);
        } else {
            EXPECT_EQ(answer["epicName"], c.canonical);
            // Success allows an empty `error` or one of a single character; from two characters on
            // it is a real error.
            EXPECT_LE(answer["error"].get<std::string>().size(), 1u);
        }
    }
}

TEST_F(StatsServiceTest, AnswersEveryModeBlockWithTotalsThatAddUp)
{
    const auto res = postJson("/api/br/stats/", nameBody("Raven Eye"));
    ASSERT_TRUE(res);
    // The body is parsed twice because `nlohmann::json` sorts its keys, which would put `duos`
    // first. Only `ordered_json` keeps the order in which the server sent the blocks.
    const auto ordered = nlohmann::ordered_json::parse(res->body);
    std::vector<std::string> keys;
    for (const auto& [key, _] : ordered["totals"].items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string> { "totals", "solo", "duos", "squads", "ltm" }));

    const Json answer = Json::parse(res->body);
    const Json& totals = answer["totals"];

    // These fields are whole numbers that can be added up over the four modes. The ratios cannot,
    // so they are checked separately, as texts.
    for (const char* counted : { "kills", "wins", "secondPlace", "thirdPlace", "score", "matches", "outlived" }) {
        SCOPED_TRACE(counted);
        long long sum = 0;
        for (const char* mode : { "solo", "duos", "squads", "ltm" }) {
            ASSERT_TRUE(totals[mode][counted].is_number_integer());
            sum += totals[mode][counted].get<long long>();
        }
        EXPECT_EQ(totals["totals"][counted].get<long long>(), sum);
    }
    // Runs over the `totals` block as well as the four modes. In each of them wins may not exceed
    // `secondPlace`, nor `secondPlace` exceed `thirdPlace`.
    for (const auto& [mode, block] : totals.items()) {
        SCOPED_TRACE(mode);
        EXPECT_TRUE(block["name"].is_string());
        for (const char* ratio : { "winPercentage", "killsPerMatch", "killsPerDeath" })
            EXPECT_TRUE(block[ratio].is_string()) << ratio;
        EXPECT_LE(block["wins"].get<long long>(), block["secondPlace"].get<long long>());
        EXPECT_LE(block["secondPlace"].get<long long>(), block["thirdPlace"].get<long long>());
    }
    EXPECT_FALSE(answer["updated"].get<std::string>().empty());
}

TEST_F(StatsServiceTest, SpecialPlayersShowTheCasesAClientMustHandle)
{
    // A mode without matches keeps its block and reports 0, so a client can read all modes without
    // checking for missing keys.
    EXPECT_EQ(stats("Squad Only Siv")["totals"]["solo"]["matches"], 0);
    EXPECT_EQ(stats("No Events Nils")["totals"]["ltm"]["matches"], 0);
    const Json newcomer = stats("Fresh Recruit")["totals"]["totals"];
    EXPECT_EQ(newcomer["matches"], 0);
    // With no matches there is nothing to divide by, and the ratio is still a number written with
    // two decimals.
    EXPECT_EQ(newcomer["winPercentage"], "0.00");
    EXPECT_EQ(stats("Quiet Quill")["error"], " "); // one character still means success
    EXPECT_GE(stats("Private Pål")["error"].get<std::string>().size(), 2u);
    EXPECT_GE(stats("Builder Birgit")["error"].get<std::string>().size(), 2u);
}

// The length of `staleAnswers` is also the number of requests made. { true, true, false } asks
// three times and expects the third answer to be fresh.
struct StaleCase {
    std::string name;
    std::vector<bool> staleAnswers; ///< of the successive asks
};

TEST_F(StatsServiceTest, StalePlayersTurnFreshAfterTheirCountAndAResetStartsOver)
{
    const std::vector<StaleCase> cases {
        { "Stale Sigrid", { true, false, false } },
        { "Slow Sven", { true, true, false } },
        { "Late Liv", { true, true, true, false } },
        { "Forever Frida", { true, true, true, true, true } },
        { "Kelp Knight", { false, false } },
    };
    // The second round expects the same answers as the first, which holds only because of the
    // reset between them. Without it `Stale Sigrid`, fresh since her second ask, would not begin
    // with a stale answer again.
    for (int round = 0; round < 2; ++round) {
        for (const StaleCase& c : cases) {
            SCOPED_TRACE(c.name);
            std::vector<bool> seen;
            // Every call moves this player's count on, so the loop must ask exactly once for each
            // expected answer.
            for (std::size_t i = 0; i < c.staleAnswers.size(); ++i)
                seen.push_back(stats(c.name)["stale"].get<bool>());
            EXPECT_EQ(seen, c.staleAnswers);
        }
        server->resetServices();
    }
}

TEST_F(StatsServiceTest, AStaleAnswerHoldsOlderNumbersThanTheFreshOne)
{
    // The order of these two calls matters: the first ask gets the stale answer, the second the
    // fresh one.
    const Json stale = stats("Stale Sigrid");
    const Json fresh = stats("Stale Sigrid");
    ASSERT_TRUE(stale["stale"].get<bool>());
    EXPECT_LT(
        stale["totals"]["totals"]["matches"].get<long long>(), fresh["totals"]["totals"]["matches"].get<long long>());
    // Compared as text, so the format of `updated` has to sort in order of time.
    EXPECT_LT(stale["updated"].get<std::string>(), fresh["updated"].get<std::string>());
}

// `contentType` and `body` are used for POST only; the GET case leaves them empty.
struct BadRequest {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
    int status;
};

TEST_F(StatsServiceTest, RefusesMalformedRequests)
{
    // The 400 cases fail at different steps: text that does not parse, an array in place of an
    // object, a name that is a number, no name at all, and bytes that are not UTF-8. A wrong
    // content type is 415 even though its body is good.
    const std::vector<BadRequest> cases {
        { "POST", "/api/br/stats/", "text/plain", nameBody("Raven Eye"), 415 },
        { "POST", "/api/br/stats/", "application/json", "{\"name\": ", 400 },
        { "POST", "/api/br/stats/", "application/json", "[\"Raven Eye\"]", 400 },
        { "POST", "/api/br/stats/", "application/json", "{\"name\": 7}", 400 },
        { "POST", "/api/stw/profile/", "application/json", "{}", 400 },
        { "POST", "/api/br/stats/", "application/json", "{\"name\": \"\xff\xfe\"}", 400 }, // not UTF-8
        { "GET", "/api/br/stats/", "", "", 405 }, { "POST", "/api/br/leaderboard", "application/json", "{}", 405 },
        { "POST", "/api/br/stats", "application/json", nameBody("Raven Eye"), 405 }, // no such endpoint
    };
    for (const BadRequest& c : cases) {
        SCOPED_TRACE(c.method + " " + c.path + " " + c.body);
        const auto res = c.method == "GET" ? client().Get(c.path.c_str())
                                           : client().Post(c.path.c_str(), c.body, c.contentType.c_str());
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
    }
}

TEST_F(StatsServiceTest, LeaderboardHasEveryExactKeyWithMoreThanFiftyRankedEntries)
{
    const Json answer = jsonOf(client().Get("/api/br/leaderboard"));
    std::set<std::pair<std::string, std::string>> keys;
    PlayerRoster roster;
    for (const Json& board : answer["leaderboards"]) {
        const std::pair<std::string, std::string> key { board["inputMode"], board["teamMode"] };
        // Keys are compared exactly, so two boards may differ in letter case alone, but no pair
        // may appear twice.
        EXPECT_TRUE(keys.insert(key).second) << key.first << " " << key.second;
        // A key with a capital letter changes when folded, so that board is skipped. Its key is
        // already in the set, but it cannot stand in for the lower-case one that the last loop
        // demands.
        if (key.first != foldCase(key.first)) continue; // the letter-case decoy
        const Json& entries = board["entries"];
        EXPECT_GT(entries.size(), 50u);
        EXPECT_NE(roster.find(entries[0]["name"].get<std::string>()), nullptr);
        // Starts at 1 to compare each entry with the one before it. Equal values may follow each
        // other; a rising value fails.
        for (std::size_t i = 1; i < entries.size(); ++i)
            EXPECT_GE(entries[i - 1]["value"].get<int>(), entries[i]["value"].get<int>());
        for (const Json& entry : entries)
            EXPECT_EQ(entry["accountId"].get<std::string>().size(), 32u);
    }
    // All nine pairs of three inputs and three team modes must be there in exactly this spelling;
    // further boards are allowed.
    for (const char* input : { "keyboardmouse", "gamepad", "touch" })
        for (const char* team : { "defaultsolo", "defaultduo", "defaultsquad" })
            EXPECT_TRUE(keys.contains({ input, team })) << input << " " << team;
}

TEST_F(StatsServiceTest, ProfilesListRowsAndSayWhenThereIsNoProfile)
{
    EXPECT_EQ(profile("ten row tove")["displayName"], "Ten Row Tove");
    EXPECT_EQ(profile("Ten Row Tove")["stats"].size(), 10u);
    const Json empty = profile("Empty Eirik");
    EXPECT_EQ(empty["displayName"], "Empty Eirik");
    EXPECT_TRUE(empty["stats"].empty());
    // Three answers to tell apart: a player without rows keeps the name, an unknown one gets an
    // empty name, and `Arena Arne` gets no `displayName` key at all.
    EXPECT_EQ(profile("Nobody Here")["displayName"], "");
    EXPECT_FALSE(profile("Arena Arne").contains("displayName"));

    // Across the roster the rows use shipped icons, absent ones and one-character names, and
    // every profile with rows has its uncollected research as a whole number.
    std::set<std::string> used;
    const PlayerRoster roster;
    for (const auto& player : roster.players()) {
        const Json answer = profile(std::string(player.name));
        int research = 0;
        for (const Json& row : answer["stats"]) {
            EXPECT_TRUE(row["value"].is_string());
            used.insert(row["icon"].get<std::string>());
            if (row["name"] == "Uncollected Research") {
                ++research;
                // Digits and grouping commas only: "1,234" passes, while "12.5" fails at the
                // point.
                EXPECT_EQ(row["value"].get<std::string>().find_first_not_of("0123456789,"), std::string::npos);
            }
        }
        // The row must appear exactly once in a profile with rows, and not at all in one without.
        EXPECT_EQ(research, answer["stats"].empty() ? 0 : 1) << player.name;
    }
    // Each icon listed as missing has to turn up in some profile, or a client would never meet
    // that case.
    for (const auto missing : PlayerRoster::missingPveIcons())
        EXPECT_TRUE(used.contains(std::string(missing))) << missing;
    EXPECT_TRUE(used.contains("-"));
    EXPECT_TRUE(used.contains(""));
}

TEST(PlayerRosterIcons, NamedIconsAreShippedAndTheMissingOnesAreNot)
{
    const fs::path shared = fs::path(LANTERN_REPO_RESOURCES_DIR) / "Images/Shared";
    const auto absent = PlayerRoster::missingPveIcons();
    for (const auto icon : PlayerRoster::pveIcons()) {
        const bool missing = std::ranges::find(absent, icon) != absent.end();
        // Works both ways: a named icon without its file fails, and so does one that is listed as
        // missing but has a file.
        EXPECT_EQ(fs::exists(shared / (std::string(icon) + ".png")), !missing) << icon;
    }
}

TEST_F(StatsServiceTest, SwitchesWorkOnTheServicePaths)
{
    // The switches take the path without its leading slash but with the closing one, matching the
    // endpoint.
    server->setFailure("api/br/stats/", FailureRule { 503 });
    const auto failed = postJson("/api/br/stats/", nameBody("Raven Eye"));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->status, 503);

    server->setVariant("api/br/leaderboard", "garbage");
    const auto garbage = client().Get("/api/br/leaderboard");
    ASSERT_TRUE(garbage);
    EXPECT_EQ(garbage->status, 200);
    // With exceptions turned off, `parse` returns a discarded value for text that is not JSON, so
    // the garbage can be tested without a throw.
    EXPECT_TRUE(Json::parse(garbage->body, nullptr, false).is_discarded());

    // Lifts the 503 set above; otherwise the next request would fail in `jsonOf`.
    server->clearAll();
    EXPECT_EQ(stats("Raven Eye")["epicName"], "Raven Eye");
}

struct Fold {
    std::string text;
    std::string folded;
};

TEST(FoldCase, LowersAsciiAndAccentedLatinLettersOnly)
{
    // É becomes é by adding 0x20 to its code point, but the same step would turn × (U+00D7) into ÷
    // (U+00F7), so × must stay. Ÿ (U+0178) folds to ÿ (U+00FF), far from its own place, while Ł
    // and Ž move up by just one. İ and ß are left alone.
    const std::vector<Fold> cases {
        { "GULL Raider", "gull raider" }, { "ÅSA ÆRIN ØY", "åsa ærin øy" }, { "ŁUKASZ ŽOFIA", "łukasz žofia" },
        { "ŸÉ×", "ÿé×" }, { "İ ß", "İ ß" }, { "🏮 ABC", "🏮 abc" }, { "\xc3", "\xc3" }, // a cut sequence passes unchanged
    };
    for (const Fold& c : cases)
        EXPECT_EQ(foldCase(c.text), c.folded) << c.text;
}

} // namespace
