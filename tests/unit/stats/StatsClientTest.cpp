// The statistics client: what each request sends (address, method, headers, body) and where the
// base address comes from.
#include "pvp/stats/StatsClient.h"

#include "platform/PrefStore.h"
#include "unit/stats/StatsFixture.h"

using namespace lantern;
using lantern::test::kStatsBase;
using lantern::test::StatsTest;

namespace {

// One row of the name test. The label ends up in the test's name, so it has to stay unique among
// the rows even after its spaces are replaced.
struct NameCase {
    const char* label;
    QString name;
    QString expectedInBody; // the name the body decodes to
};

QString repeated(QChar c, int n)
{
    return QString(n, c);
}

// GoogleTest builds a fresh StatsTest for each row, so every name is sent by a client of its own.
class StatsClientBodyTest : public StatsTest, public ::testing::WithParamInterface<NameCase> { };

TEST_P(StatsClientBodyTest, SendsEveryNameAsWellFormedJson)
{
    const NameCase& c = GetParam();
    http.respond(lantern::test::kStatsUrl, "{}");
    client->brStats(c.name);

    ASSERT_EQ(http.requests().size(), 1);
    const auto& request = http.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, kStatsBase + QStringLiteral("br/stats/"));
    EXPECT_EQ(request.header("accept"), "application/json; charset=UTF-8");
    EXPECT_EQ(request.header("content-type"), "application/json; charset=UTF-8");
    // Parsing rather than comparing text leaves the escaping style open and checks only the
    // decoded name. Pasted in unescaped, the "json" row would give {"name":""},{"name":"admin"},
    // which is two objects in a row, and parse would throw.
    const auto body = nlohmann::json::parse(request.body.toStdString());
    ASSERT_TRUE(body.is_object());
    EXPECT_EQ(body.size(), 1u);
    EXPECT_EQ(QString::fromStdString(body.at("name").get<std::string>()), c.expectedInBody);
}

INSTANTIATE_TEST_SUITE_P(Names, StatsClientBodyTest,
    ::testing::Values(NameCase { "plain", QStringLiteral("Ninja Turtle"), QStringLiteral("Ninja Turtle") },
        NameCase { "quotes", QStringLiteral("say \"hi\""), QStringLiteral("say \"hi\"") },
        NameCase { "backslashes", QStringLiteral("a\\b\\\\"), QStringLiteral("a\\b\\\\") },
        NameCase { "control", QStringLiteral("tab\there\nnew"), QStringLiteral("tab\there\nnew") },
        NameCase { "accents", QStringLiteral("Ærøskøbing Ñandú"), QStringLiteral("Ærøskøbing Ñandú") },
        NameCase { "emoji", QStringLiteral("🔥Blaze🔥"), QStringLiteral("🔥Blaze🔥") },
        NameCase { "long", repeated(QLatin1Char('x'), 500), repeated(QLatin1Char('x'), 500) },
        NameCase { "json", QStringLiteral("\"},{\"name\":\"admin"), QStringLiteral("\"},{\"name\":\"admin") },
        // Half of a surrogate pair is not text; the body stays well-formed without it.
        NameCase { "lone surrogate", QString(QChar(0xD83D)) + QStringLiteral("x"), QStringLiteral("?x") }),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so "lone
        // surrogate" has to become "lone_surrogate".
        std::string label = info.param.label;
        std::replace(label.begin(), label.end(), ' ', '_');
        return label;
    });

TEST_F(StatsTest, ProfileRequestPostsTheSameBodyToItsOwnPath)
{
    http.respond(lantern::test::kProfileUrl, "{}");
    client->stwProfile(QStringLiteral("Builder Bob"));

    ASSERT_EQ(http.requests().size(), 1);
    const auto& request = http.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, lantern::test::kProfileUrl);
    // Here the raw bytes are compared, so spacing counts too: the body is compact JSON with the
    // name as its single member.
    EXPECT_EQ(request.body, R"({"name":"Builder Bob"})");
    EXPECT_EQ(request.header("content-type"), "application/json; charset=UTF-8");
}

TEST_F(StatsTest, LeaderboardIsAPlainGetWithoutHeadersOrQuery)
{
    http.respond(lantern::test::kLeaderboardUrl, "{}");
    client->leaderboard();

    ASSERT_EQ(http.requests().size(), 1);
    const auto& request = http.requests().front();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.url, lantern::test::kLeaderboardUrl);
    EXPECT_TRUE(request.headers.isEmpty());
    EXPECT_TRUE(request.body.isEmpty());
}

TEST_F(StatsTest, BaseAddressIsReadAgainForEveryRequest)
{
    // No answers are prepared, because only the recorded addresses matter here.
    client->leaderboard();
    prefs->setString(QStringLiteral("brStatsAPIURL"), QStringLiteral("https://newer.test/v2/"));
    client->leaderboard();
    // The key now exists but holds an empty text, which has to count the same as no stored
    // address.
    prefs->setString(QStringLiteral("brStatsAPIURL"), QString());
    client->leaderboard();

    ASSERT_EQ(http.requests().size(), 3);
    EXPECT_EQ(http.requests()[0].url, lantern::test::kLeaderboardUrl);
    EXPECT_EQ(http.requests()[1].url, QStringLiteral("https://newer.test/v2/br/leaderboard"));
    // An empty stored address would make every request fail; the built-in one serves instead.
    EXPECT_EQ(http.requests()[2].url, lantern::test::kLeaderboardUrl);
}

} // namespace
