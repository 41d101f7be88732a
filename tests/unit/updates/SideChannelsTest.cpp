/*
 * Drives the update handler through downloads that run beside the main descriptor's files: video
 * lists and cosmetics sets, along with the update log and the purge. Tests set the loaded versions
 * and the HTTP answers first, then call check() and inspect request counts, written files, reloads
 * and log text. Requests left hanging are released one at a time to make the download order
 * visible.
 */
#include "unit/updates/UpdatesFixture.h"

using namespace lantern;
using lantern::test::UpdatesFixture;

class SideChannels : public UpdatesFixture {
protected:
    [[nodiscard]] QString cosmeticsUrl(const char* setting) const { return settings.get(QString::fromLatin1(setting)); }
};

TEST_F(SideChannels, VideoListFilesDownloadWithoutAnAppVersionTest)
{
    // These are the versions counted as loaded; music-yt is left out on purpose.
    store.versions = { { QStringLiteral("outfit-yt"), 10 }, { QStringLiteral("glider-yt"), 10 } };
    // An empty file list keeps the main descriptor from adding downloads, so the reload list below
    // holds just the video list.
    serve(descriptor([](nlohmann::json& j) { j["files"] = nlohmann::json::array(); }));
    // With 10 loaded, outfit-yt at 11 is fetched despite its minVersion of 99.0.0, glider-yt at 10
    // is not newer, and music-yt at 12 is skipped because it has no loaded version.
    http.respond(content(QStringLiteral("emotes/master.json")), R"({"files": [
        {"type": "outfit-yt", "version": 11, "minVersion": "99.0.0"},
        {"type": "glider-yt", "version": 10, "minVersion": "1.0.0"},
        {"type": "music-yt", "version": 12, "minVersion": "1.0.0"}]})");
    http.respond(content(QStringLiteral("emotes/outfit-yt.json")), R"({"version": 11, "data": []})");
    check();
    EXPECT_EQ(http.count(content(QStringLiteral("emotes/outfit-yt.json"))), 1);
    EXPECT_EQ(http.count(content(QStringLiteral("emotes/glider-yt.json"))), 0) << "not newer";
    EXPECT_EQ(http.count(content(QStringLiteral("emotes/music-yt.json"))), 0) << "not loaded in this run";
    // The body is stored byte for byte, under the type name without the .json ending.
    EXPECT_EQ(files->read(QStringLiteral("data/outfit-yt")), QByteArray(R"({"version": 11, "data": []})"));
    EXPECT_EQ(store.reloads, QStringList { QStringLiteral("outfit-yt") });
    EXPECT_TRUE(updateLog.text().contains(QStringLiteral("File Downloaded: outfit-yt version: 11")));
}

TEST_F(SideChannels, AFailedVideoListDescriptorReplacesTheLogLabelOnly)
{
    // A line already in the log lets the test tell a replaced label from a changed log.
    updateLog.addToLog(QStringLiteral("colors loaded, v: 10 :Bundled"));
    serve(descriptor());
    http.fail(content(QStringLiteral("emotes/master.json")), QStringLiteral("Connection refused"));
    check();
    EXPECT_EQ(handler->logText(), QStringLiteral("Unable to load Emote Master Descriptor"));
    EXPECT_TRUE(updateLog.text().endsWith(QStringLiteral("colors loaded, v: 10 :Bundled\n")));
    EXPECT_TRUE(log.has(QStringLiteral("Error Getting Descriptor: Connection refused")));
    // The next log line sets the label from the whole log again, so the error text disappears from
    // it.
    handler->addToLog(QStringLiteral("next"));
    EXPECT_EQ(handler->logText(), updateLog.text());
}

TEST_F(SideChannels, CosmeticsDownloadOneAfterAnother)
{
    store.versions = { { QStringLiteral("cosmetics-major"), 10 }, { QStringLiteral("cosmetics-minor"), 10 } };
    serve(descriptor());
    // Major and minor go from 10 to 11, while upcoming is offered at 3 with no loaded version to
    // compare.
    http.respond(cosmeticsUrl("cosmeticsVersionUrl"),
        R"({"versionmajor": 11, "versionminor": 11, "versionupcoming": 3, "updated": "today"})");
    const QString major = cosmeticsUrl("cosmeticsMajorUrl");
    const QString minor = cosmeticsUrl("cosmeticsMinorUrl");
    const QString upcoming = cosmeticsUrl("cosmeticsUpcomingUrl");
    for (const QString& url : { major, minor, upcoming }) {
        // Without hanging requests the whole chain could finish inside check(), and the order
        // could not be observed.
        http.hang(url);
    }
    check();
    EXPECT_TRUE(handler->busy());
    EXPECT_EQ(http.waiting(major), 1);
    EXPECT_EQ(http.count(minor), 0) << "the second starts only after the first ended";
    EXPECT_TRUE(log.has(QStringLiteral("Current Major Cosmetic V: 10 - External Version: 11")));
    EXPECT_TRUE(log.has(QStringLiteral("Downloading cosmetics-major")));

    // Releasing an answer runs its completion before the call returns, so the reload and the next
    // request can be checked at once.
    ASSERT_TRUE(http.release(major, HttpResponse { QByteArray(R"({"version": 11})"), {}, 200 }));
    EXPECT_EQ(store.reloads, QStringList { QStringLiteral("cosmetics-major") });
    EXPECT_EQ(http.waiting(minor), 1);
    EXPECT_EQ(http.count(upcoming), 0);

    // A failed download ends that set alone: no file is written and no reload follows, but the
    // chain still goes on to upcoming.
    ASSERT_TRUE(http.release(minor, HttpResponse { {}, QStringLiteral("Request timed out"), 0 }));
    EXPECT_TRUE(
        updateLog.text().startsWith(QStringLiteral("Error Downloading File cosmetics-minor : Request timed out")));
    // The upcoming set is not loaded in this run: -1 is below any version, so it is fetched.
    EXPECT_TRUE(log.has(QStringLiteral("Current Upcoming Cosmetic V: -1 - External Version: 3")));
    // Unlike a video list, a cosmetics set with no loaded version is fetched.
    EXPECT_EQ(http.waiting(upcoming), 1);
    ASSERT_TRUE(http.release(upcoming, HttpResponse { QByteArray(R"({"version": 3})"), {}, 200 }));

    EXPECT_EQ(files->read(QStringLiteral("data/cosmetics-major")), QByteArray(R"({"version": 11})"));
    EXPECT_FALSE(files->exists(QStringLiteral("data/cosmetics-minor")));
    EXPECT_EQ(store.reloads, (QStringList { QStringLiteral("cosmetics-major"), QStringLiteral("cosmetics-upcoming") }));
    EXPECT_TRUE(updateLog.text().startsWith(QStringLiteral("File Downloaded: cosmetics-upcoming\n")));
    // The handler was busy while the first download was pending and is free once the last has
    // ended.
    EXPECT_FALSE(handler->busy());
}

TEST_F(SideChannels, CosmeticsAtTheirVersionAreNotFetched)
{
    // Against the offered 10, 11 and 11, the first two are equal and upcoming is already ahead at
    // 12, so neither an equal nor an older version is downloaded.
    store.versions = { { QStringLiteral("cosmetics-major"), 10 }, { QStringLiteral("cosmetics-minor"), 11 },
        { QStringLiteral("cosmetics-upcoming"), 12 } };
    serve(descriptor());
    http.respond(
        cosmeticsUrl("cosmeticsVersionUrl"), R"({"versionmajor": 10, "versionminor": 11, "versionupcoming": 11})");
    check();
    for (const char* s : { "cosmeticsMajorUrl", "cosmeticsMinorUrl", "cosmeticsUpcomingUrl" }) {
        EXPECT_EQ(http.count(cosmeticsUrl(s)), 0) << s;
    }
}

TEST_F(SideChannels, TheUpdateLogPutsTheNewestLineFirst)
{
    handler->addToLog(QStringLiteral("A"));
    handler->addToLog(QStringLiteral("B"));
    EXPECT_EQ(handler->logText(), QStringLiteral("B\nA\n"));
}

TEST_F(SideChannels, PurgeDeletesTheDataFolderAndSaysSoOnce)
{
    ASSERT_TRUE(files->write(QStringLiteral("data/traps"), "{}"));
    // A file outside the data folder shows how far the purge reaches.
    ASSERT_TRUE(files->write(QStringLiteral("images/keep.png"), "png"));
    handler->deleteFiles();
    EXPECT_FALSE(files->exists(QStringLiteral("data")));
    EXPECT_TRUE(files->exists(QStringLiteral("images/keep.png")));
    EXPECT_EQ(
        updateLog.text(), QStringLiteral("Persisted Data has been purged, restart the App to reload all assets.\n"));
    handler->deleteFiles();
    EXPECT_EQ(updateLog.text().count(QStringLiteral("purged")), 1) << "nothing to delete writes no line";
}

TEST_F(SideChannels, NoCheckRunsBeforeAStoreIsKnown)
{
    // The handler is called directly here instead of through the fixture's check(), and must
    // return before sending any request.
    handler->CheckForUpdates();
    EXPECT_TRUE(http.requests().isEmpty());
}
