/*
 * Runs a content server over HTTP against a small tree built in a temporary folder and checks what
 * it serves, refuses, generates, holds back and logs. The fixture writes its files and links
 * first; a test then starts the server, passing a hook when options must be set beforehand, and
 * only after that sends requests. Tests of held requests send them from a second thread, wait
 * until the server counts one as held, and then release it. The last test parses failure rules
 * without a server.
 */
#include "ContentServer.h"

#include "ServerFixture.h"
#include "TestSupport.h"

#include <future>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using lantern::contentserver::ContentServer;
using lantern::contentserver::ContentServerOptions;
using lantern::contentserver::FailureRule;
using lantern::contentserver::test::kWaitLimit;
using lantern::contentserver::test::parseIsoUtc;
using lantern::contentserver::test::rawGet;
using lantern::contentserver::test::ServerFixture;

namespace {

// Searched for in the body of each refusal, so a leak is noticed even when the status is the
// expected one.
constexpr std::string_view kSecret = "TOP-SECRET outside the content tree";
constexpr std::string_view kMaster = R"({"files": []})";

/// A content tree inside a temporary folder that also holds a file beside the tree, and links
/// that lead out of the tree and within it.
class ContentServerTest : public ServerFixture {
protected:
    // The files are written before the links because creating a link needs the content folder to
    // exist already.
    ContentServerTest()
    {
        dir.write("secret.txt", kSecret);
        dir.write("content/app-data/prod/master.json", kMaster);
        dir.write("content/app-data/prod/latestpatch", "Version 1.1.0 notes");
        dir.write("content/app-data/.hidden.json", "{}");
        // This file and the web page below exist on disk, so a 404 for them shows that their
        // prefix is withheld, not that the file is absent.
        dir.write("content/shop/api/other", "reserved");
        dir.write("content/web/index.html", "reserved");
        // Points at the parent of the tree, so "/link-out/secret.txt" reaches the outside file
        // without any dot segment; only resolving the link reveals that.
        fs::create_directory_symlink(dir.path(), root() / "link-out");
        fs::create_symlink(dir.path() / "secret.txt", root() / "secret-link.txt");
        fs::create_symlink(root() / "app-data/prod/master.json", root() / "alias.json");
    }

    [[nodiscard]] fs::path root() const { return dir.path() / "content"; }

    /// Starts a server on the tree; `configure` may set switches and hooks first.
    ContentServer& startServer(const std::function<void(ContentServerOptions&)>& configure = {})
    {
        return start(configure);
    }

    // Returns 0 when no response arrived. No HTTP status has that value, so a broken connection
    // fails a comparison with 200 or 404 instead of dereferencing an empty result.
    [[nodiscard]] int statusOf(const std::string& path) const
    {
        const auto res = client().Get(path.c_str());
        return res ? res->status : 0;
    }
};

TEST_F(ContentServerTest, ServesAFileWithItsContentType)
{
    startServer();
    const auto json = client().Get("/app-data/prod/master.json");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->status, 200);
    EXPECT_EQ(json->body, kMaster);
    EXPECT_EQ(json->get_header_value("Content-Type"), "application/json; charset=utf-8");

    // The name has no extension, and the answer must still carry a text content type.
    const auto notes = client().Get("/app-data/prod/latestpatch");
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->body, "Version 1.1.0 notes");
    EXPECT_EQ(notes->get_header_value("Content-Type"), "text/plain; charset=utf-8");
}

TEST_F(ContentServerTest, IgnoresTheQuery)
{
    // The last target has encoded dots in its query. The same text in the path is refused with
    // 400, so the query must be cut off before the path is checked.
    startServer();
    for (const char* target : { "/app-data/prod/master.json?t=638412345678901234", "/app-data/prod/master.json?tick=1",
             "/app-data/prod/master.json?t=1&x=%2e%2e" }) {
        SCOPED_TRACE(target);
        const auto res = client().Get(target);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->body, kMaster);
    }
}

TEST_F(ContentServerTest, UnknownFoldersAndReservedServicesAnswer404)
{
    startServer();
    // In order: an absent file, a folder, the root, and two existing files under reserved
    // prefixes. Folders are neither listed nor redirected.
    for (const char* path :
        { "/app-data/prod/nothing.json", "/app-data/prod", "/", "/shop/api/other", "/web/index.html" }) {
        SCOPED_TRACE(path);
        EXPECT_EQ(statusOf(path), 404);
    }
}

// The target is an owning string because some cases are built at run time from the temporary
// folder's path.
struct RefusalCase {
    std::string target;
    int status;
};

TEST_F(ContentServerTest, ServesNothingOutsideTheTree)
{
    startServer();
    // With a secret at /tmp/x/secret.txt, the cases below send "//tmp/x/secret.txt" and
    // "/%2Ftmp/x/secret.txt". Joining an absolute path to a root with std::filesystem replaces the
    // root, so both forms must be refused before any join.
    const std::string absoluteSecret = (dir.path() / "secret.txt").string();
    // The status shows which rule applied: 400 for a target whose text is unacceptable, even if
    // the file exists as with the hidden one; 403 for a well-formed path whose link leaves the
    // tree; 404 for a plain name that is not there.
    const std::vector<RefusalCase> cases {
        { "/../secret.txt", 400 }, { "/app-data/../../secret.txt", 400 },
        { "/app-data/prod/../../../secret.txt?t=1", 400 }, { "/%2e%2e/secret.txt", 400 },
        { "/%2E%2E%2Fsecret.txt", 400 }, { "/app-data/prod/..%2f..%2f..%2fsecret.txt", 400 },
        { "/..%5csecret.txt", 400 }, { "/app-data\\..\\..\\secret.txt", 400 }, { "../secret.txt", 400 },
        { "/" + absoluteSecret, 400 }, { "/%2F" + absoluteSecret.substr(1), 400 }, { "/C:/secret.txt", 400 },
        { "/secret.txt%00.json", 400 }, { "/app-data/prod/master.json%0a", 400 },
        { "/app-data//prod/master.json", 400 }, { "/app-data/./prod/master.json", 400 },
        { "/app-data/.hidden.json", 400 }, { "/%252e%252e/secret.txt", 404 }, // decoded once only: a plain, absent name
        { "/link-out/secret.txt", 403 }, { "/secret-link.txt", 403 },
        { "/alias.json", 200 }, // a link that stays inside is served
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.target);
        // The httplib client encodes some characters itself, which would alter what these cases
        // test, so they go through rawGet.
        const auto res = rawGet(port, c.target);
        EXPECT_EQ(res.status, c.status);
        EXPECT_EQ(res.body.find(kSecret), std::string::npos);
    }
}

TEST_F(ContentServerTest, FailureSwitchAnswersWithItsStatusOnThatPathOnly)
{
    // The rule must match although the request adds "?t=5", and the neighbour in the same folder
    // must stay at 200. This key starts with a slash while other tests leave it out; both forms
    // work.
    startServer([](auto& o) { o.failures["/app-data/prod/master.json"] = FailureRule { 503 }; });
    EXPECT_EQ(statusOf("/app-data/prod/master.json?t=5"), 503);
    EXPECT_EQ(statusOf("/app-data/prod/latestpatch"), 200);
}

TEST_F(ContentServerTest, DelayedPathIsStillAnswered)
{
    // No elapsed time is measured, so a slow machine cannot fail the test; it only shows that a
    // delay leaves the answer unchanged.
    startServer([](auto& o) { o.delays["app-data/prod/master.json"] = 20ms; });
    const auto res = client().Get("/app-data/prod/master.json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, kMaster);
}

TEST_F(ContentServerTest, ClearingADelayReleasesTheRequestsItHolds)
{
    startServer([](auto& o) { o.delays["app-data/prod/master.json"] = std::chrono::hours(1); });
    // A future from std::async waits in its destructor, so even when the assertion below returns
    // early, the request thread finishes before the fixture goes away.
    auto pending = std::async(std::launch::async, [this] { return statusOf("/app-data/prod/master.json"); });
    // Without this wait the clear could run before the request arrives. The request would then get
    // its 200 without ever being held, and the test would prove nothing.
    ASSERT_TRUE(server->waitForHeldRequests(1, kWaitLimit));
    server->clear("/app-data/prod/master.json");
    EXPECT_EQ(pending.get(), 200);
}

TEST_F(ContentServerTest, HangingPathHoldsTheRequestUntilTheControlEndpointClearsIt)
{
    startServer([](auto& o) { o.failures["app-data/prod/master.json"] = FailureRule::hanging(); });
    auto pending = std::async(std::launch::async, [this] { return statusOf("/app-data/prod/master.json"); });
    ASSERT_TRUE(server->waitForHeldRequests(1, kWaitLimit));

    // This request is answered while the first is still held, so the server has to handle them
    // concurrently. Once released, the held request gets the file, not an error.
    const auto cleared = client().Post("/__control/clear?path=app-data/prod/master.json");
    ASSERT_TRUE(cleared);
    EXPECT_EQ(cleared->status, 200);
    EXPECT_EQ(pending.get(), 200);
}

TEST_F(ContentServerTest, StopReleasesAHangingRequest)
{
    startServer([](auto& o) { o.failures["app-data/prod/master.json"] = FailureRule::hanging(); });
    auto pending = std::async(std::launch::async, [this] { return statusOf("/app-data/prod/master.json"); });
    ASSERT_TRUE(server->waitForHeldRequests(1, kWaitLimit));
    server->stop();
    // An error status and a dropped connection, reported as 0, both count as released; only a
    // normal answer would be wrong.
    EXPECT_NE(pending.get(), 200);
}

TEST_F(ContentServerTest, ControlEndpointSwitchesFailuresAndDelaysAtRunTime)
{
    startServer();
    auto control = client();
    const auto post = [&](const char* target) {
        const auto res = control.Post(target);
        return res ? res->status : 0;
    };

    EXPECT_EQ(post("/__control/fail?path=/app-data/prod/latestpatch&status=500"), 200);
    EXPECT_EQ(statusOf("/app-data/prod/latestpatch"), 500);
    // A status that is neither a number nor "hang" is refused, as are a missing path and a
    // negative delay below.
    EXPECT_EQ(post("/__control/fail?path=app-data/prod/latestpatch&status=teapot"), 400);
    EXPECT_EQ(post("/__control/fail?status=500"), 400);
    EXPECT_EQ(post("/__control/delay?path=app-data/prod/master.json&ms=5"), 200);
    EXPECT_EQ(post("/__control/delay?path=app-data/prod/master.json&ms=-5"), 400);

    // Without a path, clear is not limited to one file: latestpatch goes from 500 back to 200.
    EXPECT_EQ(post("/__control/clear"), 200);
    EXPECT_EQ(statusOf("/app-data/prod/latestpatch"), 200);
    EXPECT_EQ(statusOf("/app-data/prod/master.json"), 200);
    EXPECT_EQ(statusOf("/__control/clear"), 404); // control is POST only
}

TEST_F(ContentServerTest, GeneratesTheMissionFeedItsBackupAndTheLlama)
{
    startServer();
    // Taken before the request, so a feed generated later must still expire after it.
    const auto now = std::chrono::system_clock::now();

    // The fixture writes none of the three documents requested in this test, so the server has to
    // generate them.
    const auto feed = client().Get("/app-data/prod/missiondata.json?t=638412345678901234");
    ASSERT_TRUE(feed);
    ASSERT_EQ(feed->status, 200);
    const auto doc = nlohmann::json::parse(feed->body);
    ASSERT_EQ(doc["zones"].size(), 5u);
    for (const auto& zone : doc["zones"]) {
        SCOPED_TRACE(zone["zoneName"].get<std::string>());
        EXPECT_FALSE(zone["specialMissions"].empty());
        for (const auto& mission : zone["specialMissions"]) {
            const auto expires = parseIsoUtc(mission["expires"].get<std::string>());
            ASSERT_TRUE(expires);
            EXPECT_GT(*expires, now);
        }
    }

    const auto backup = client().Get("/api/stw/missions/cache?t=1");
    ASSERT_TRUE(backup);
    ASSERT_EQ(backup->status, 200);
    EXPECT_EQ(nlohmann::json::parse(backup->body)["source"], "backup");

    const auto llama = client().Get("/app-data/prod/llama.json?tick=1");
    ASSERT_TRUE(llama);
    ASSERT_EQ(llama->status, 200);
    const auto offer = nlohmann::json::parse(llama->body);
    for (const char* member : { "title", "description", "price", "daily_limit", "expires_at" })
        EXPECT_TRUE(offer[member].is_string()) << member;
}

TEST_F(ContentServerTest, ClockOffsetMovesTheGeneratedTimes)
{
    startServer([](auto& o) { o.clockOffset = std::chrono::hours(72); });
    // Taken before the request, so the server's shifted clock has reached at least this moment
    // when it builds the feed. An unshifted feed, whose expiry times lie at most 72 hours ahead,
    // would fall short.
    const auto later = std::chrono::system_clock::now() + std::chrono::hours(72);
    const auto feed = client().Get("/app-data/prod/missiondata.json");
    ASSERT_TRUE(feed);
    const auto doc = nlohmann::json::parse(feed->body);
    for (const auto& zone : doc["zones"])
        for (const auto& mission : zone["specialMissions"])
            EXPECT_GT(*parseIsoUtc(mission["expires"].get<std::string>()), later);
}

TEST_F(ContentServerTest, LogsOneLinePerRequest)
{
    // The log hook runs on server threads and captures these two locals by reference, while the
    // server belongs to the fixture and outlives them. The server must therefore be stopped before
    // this test returns.
    std::mutex mutex;
    std::vector<std::string> lines;
    startServer([&](auto& o) {
        o.requestLog = [&](const std::string& line) {
            std::lock_guard lock(mutex);
            lines.push_back(line);
        };
    });
    (void)statusOf("/app-data/prod/master.json?t=9");
    (void)statusOf("/missing.json");
    server->stop(); // the log line is written after the answer; stopping waits for it

    // The query "?t=9" is left out of the logged path.
    EXPECT_EQ(lines, (std::vector<std::string> { "GET /app-data/prod/master.json 200", "GET /missing.json 404" }));
}

TEST_F(ContentServerTest, RefusesToStartTwiceOrWithoutATree)
{
    startServer();
    EXPECT_THROW(server->start(), std::runtime_error);

    ContentServerOptions options;
    options.contentRoot = dir.path() / "no-such-folder";
    // Constructing a server on a missing folder does not throw; the folder is checked by start().
    ContentServer missing(options);
    EXPECT_THROW(missing.start(), std::runtime_error);
}

TEST(FailureRule, ReadsStatusesAndHang)
{
    EXPECT_EQ(FailureRule::parse("500"), FailureRule { 500 });
    EXPECT_EQ(FailureRule::parse("404"), FailureRule { 404 });
    EXPECT_EQ(FailureRule::parse("hang"), FailureRule::hanging());
    // "5x" shows that trailing text is not ignored, "99" and "600" that numbers are range-checked,
    // and "HANG" that the word is case-sensitive.
    for (const char* bad : { "", "5x", "99", "600", "-500", "HANG" })
        EXPECT_FALSE(FailureRule::parse(bad)) << bad;
}

} // namespace
