/*
 * Checks how the news document is served and what the committed one contains. The fixture tests
 * use a temporary tree, with a document of their own or none, so they do not depend on the
 * committed file; the last test reads the committed content folder directly, without a server.
 */
#include "NewsService.h"

#include "ServerFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace fs = std::filesystem;
using lantern::contentserver::test::ServerFixture;
using Json = nlohmann::json;

namespace {

class NewsServiceTest : public ServerFixture { };

TEST_F(NewsServiceTest, ServesTheTreesDocumentWhenThereIsOne)
{
    dir.write("content/app-data/prod/news.json", R"({"updated": "generated", "news": []})");
    start();
    EXPECT_EQ(jsonOf(client().Get("/app-data/prod/news.json?t=638412345678901234"))["updated"], "generated");
    // The path is known but not open to POST, hence 405 and not 404.
    const auto post = client().Post("/app-data/prod/news.json", "{}", "application/json");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 405);
}

TEST_F(NewsServiceTest, AnswersNotFoundWithoutADocument)
{
    start();
    const auto res = client().Get("/app-data/prod/news.json?t=1");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
}

// The committed document holds every case the news and video panels show, and every thumbnail
// it names is a picture the tree serves.
TEST(NewsDocument, HoldsEveryCaseThePanelsShowAndPicturesTheTreeServes)
{
    const fs::path content(LANTERN_CONTENT_SERVER_CONTENT_DIR);
    std::ifstream in(content / "app-data/prod/news.json");
    ASSERT_TRUE(in.good());
    const Json news = Json::parse(in);
    EXPECT_FALSE(news["updated"].get<std::string>().empty());
    // A multiset, because the checks below need the number of articles of each type.
    std::multiset<std::string> types;
    bool withoutMessage = false;
    for (const Json& article : news["news"]) {
        types.insert(article["type"].get<std::string>());
        withoutMessage |= article["message"] == "";
        for (const char* member : { "title", "posted", "url", "gameMode" })
            EXPECT_TRUE(article[member].is_string()) << member;
    }
    for (const char* type : { "Announcement", "Forums", "SkarveldInsider" })
        EXPECT_GE(types.count(type), 2u) << type;
    // Counts articles of any other type: nine articles with two of each named type would leave
    // three. The subtracted counts are parts of the total, so the unsigned result cannot wrap.
    EXPECT_GE(types.size() - types.count("Announcement") - types.count("Forums") - types.count("SkarveldInsider"), 1u);
    EXPECT_TRUE(withoutMessage);

    const std::string host = "https://cdn.skarveld.example/";
    for (const char* list : { "officialYT", "emotesYT", "dailyYT", "stwYT" }) {
        for (const Json& video : news[list]) {
            const std::string thumb = video["thumb"];
            // Searching backwards from position 0 can only match at the start, which makes this a
            // prefix test. It has to hold before the host is cut off below, where the host
            // followed by "a/b.png" becomes "cdn/a/b.png".
            ASSERT_EQ(thumb.rfind(host, 0), 0u) << thumb;
            EXPECT_TRUE(fs::exists(content / "cdn" / thumb.substr(host.size()))) << thumb;
            EXPECT_FALSE(video["videoId"].get<std::string>().empty());
        }
    }
}

} // namespace
