/*
 * Runs the update check against prepared HTTP answers and looks at what it leaves behind. One
 * check asks for the master descriptor, the emotes descriptor and the cosmetics version, and a
 * failed master descriptor does not stop the other two. From the master descriptor the app version
 * is read first, then the remote settings are stored, then the file list is walked; a file newer
 * than the loaded set is downloaded, decoded, written under data/ and reloaded. Tests set
 * store.versions, prefs and answers before check(), then read logs, prefs, files and
 * store.reloads. Version parsing and the app links are also tested directly.
 */
#include "app/ImportantMessageDialogScript.h"
#include "app/Panel.h"
#include "app/UpdateDialogScript.h"
#include "data/MasterDescriptor.h"
#include "unit/updates/UpdatesFixture.h"

#include <QDir>
#include <QFileInfo>

using namespace lantern;
using lantern::test::UpdatesFixture;
using nlohmann::json;

TEST(AppVersionNumber, DeletesTheDotsAndReadsTheDigits)
{
    // The digits are joined without padding, so the number of parts counts: "2.0" gives 20 and
    // "1.9.1" gives 191. Signs, spaces, letters, texts without digits and values above 2147483647
    // give no number at all, which callers must tell apart from 0.
    const struct {
        const char* text;
        std::optional<qint32> number;
    } cases[] = {
        { "3.4.1", 341 },
        { "3.10.0", 3100 },
        { "2.0", 20 },
        { "1.9.1", 191 },
        { "1.0.0", 100 },
        { "", std::nullopt },
        { "...", std::nullopt },
        { "3.4.x", std::nullopt },
        { "3.4.1-beta", std::nullopt },
        { "-3.4", std::nullopt },
        { " 3.4", std::nullopt },
        { "99999999999", std::nullopt },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(appVersionNumber(QString::fromLatin1(c.text)), c.number) << c.text;
    }
}

class MasterDescriptorCheck : public UpdatesFixture { };

TEST_F(MasterDescriptorCheck, EveryRequestCarriesTheTickStamp)
{
    // The store reports set 13 as loaded and the descriptor offers 14, so the traps file is due
    // for download.
    store.versions = { { QStringLiteral("traps"), 13 } };
    serve(descriptor());
    http.respond(content(QStringLiteral("prod/traps.json")), R"({"version": 14, "data": []})");
    check();
    // The four are the master descriptor, the traps file, the emotes descriptor and the cosmetics
    // version.
    ASSERT_EQ(http.requests().size(), 4);
    // All four go out at the same virtual instant, and still no two share a stamp.
    qint64 previous = Clock::ticksOf(time.now()) - 1;
    for (const auto& request : http.requests()) {
        const qint64 stamp = stampOf(request.url);
        EXPECT_GT(stamp, previous) << request.url.toStdString();
        previous = stamp;
    }
}

TEST_F(MasterDescriptorCheck, DownloadsANewerFileWritesItAndAsksForAReload)
{
    store.versions = { { QStringLiteral("traps"), 13 } };
    serve(descriptor());
    http.respond(content(QStringLiteral("prod/traps.json")), R"({"version": 14, "data": []})");
    check();
    // The file holds the answer byte for byte, spaces included; it is not encoded again after the
    // decoding check.
    EXPECT_EQ(files->read(QStringLiteral("data/traps")), QByteArray(R"({"version": 14, "data": []})"));
    EXPECT_EQ(store.reloads, QStringList { QStringLiteral("traps") });
    // The update log puts its newest line on top, so the text reads backwards in time: "Found" is
    // at the bottom and "Completed" at the top.
    EXPECT_EQ(updateLog.text(),
        QStringLiteral("Master Descriptor Completed for Prod\nFile Downloaded: traps version: 14\n"
                       "Master Descriptor Found for Prod\n"))
        << updateLog.text().toStdString();
    EXPECT_EQ(handler->versionText(), QStringLiteral("App Versions - Srv-Master: 3.4.2 | This: 3.4.2"));
    EXPECT_TRUE(log.has(QStringLiteral("A: 3.4.2  | I: 3.4.2")));
    EXPECT_TRUE(log.has(QStringLiteral("Latest: 3.4.2 | This: 3.4.2")));
    EXPECT_FALSE(handler->busy());
}

TEST_F(MasterDescriptorCheck, AFileForANewerAppIsSkipped)
{
    store.versions = { { QStringLiteral("traps"), 13 } };
    // The running app is 3.4.2, which reads as 342, below the required 350. Entry 0 of the file
    // list is the traps file.
    serve(descriptor([](json& j) { j["files"][0]["minVersion"] = "3.5.0"; }));
    check();
    const auto newer = logIndex(QStringLiteral("Newer file on server: traps"));
    ASSERT_GE(newer, 0);
    // QList::value gives an empty text when the index is past the end, so a missing second line
    // fails the comparison instead of crashing.
    EXPECT_EQ(log.texts().value(newer + 1), QStringLiteral("File requires newer App version"));
    EXPECT_EQ(http.count(content(QStringLiteral("prod/traps.json"))), 0);
    EXPECT_FALSE(files->exists(QStringLiteral("data/traps")));
}

TEST_F(MasterDescriptorCheck, FilesOfSetsNotLoadedOrNotNewerAreLeftAlone)
{
    const struct {
        const char* what;
        std::map<QString, int> versions;
    } cases[] = {
        { "only PvP loaded", { { QStringLiteral("pvpweps"), 10 } } },
        { "same version", { { QStringLiteral("traps"), 14 } } },
        { "newer local copy", { { QStringLiteral("traps"), 15 } } },
    };
    for (const auto& c : cases) {
        log.clear();
        http.clearRequests();
        store.versions = c.versions;
        serve(descriptor());
        check();
        // Such entries are passed over without a log line, unlike a newer file that is held back
        // by its minimum app version.
        EXPECT_FALSE(log.contains(QStringLiteral("traps"))) << c.what;
        EXPECT_EQ(http.count(content(QStringLiteral("prod/traps.json"))), 0) << c.what;
    }
}

TEST_F(MasterDescriptorCheck, TheUpdatePromptFollowsItsRules)
{
    const struct {
        const char* what;
        const char* server;
        int neverShow; // -1: key absent
        int skipServer;
        // Whether the "different" line is logged. That depends on inequality alone, so the lower
        // 3.4.1 logs it too although it never leads to a prompt.
        bool different;
        // Whether the "skipping" line is logged. In the "never show" row both keys are set and
        // this stays false, so the never-show key is looked at before the skip key.
        bool skipping;
        bool notesFail;
        // Whether the dialog opens. For 3.10.0 the numbers 3100 and 342 are compared; as text,
        // "3.10.0" would sort below "3.4.2" and no prompt would come.
        bool prompt;
    } cases[] = {
        { "newer server version", "3.5.0", -1, -1, true, false, false, true },
        { "newer, never key 0", "3.5.0", 0, 0, true, false, false, true },
        { "newer but skipped", "3.5.0", -1, 1, true, true, false, false },
        { "skip key other than 1 still skips", "3.5.0", -1, 2, true, true, false, false },
        { "never show", "3.5.0", 1, 1, true, false, false, false },
        { "equal", "3.4.2", -1, -1, false, false, false, false },
        { "lower", "3.4.1", -1, -1, true, false, false, false },
        { "ordered by number", "3.10.0", -1, -1, true, false, false, true },
        { "notes fail", "3.5.0", -1, -1, true, false, true, false },
    };
    for (const auto& c : cases) {
        const QString server = QString::fromLatin1(c.server);
        // The keys of the row before would otherwise decide this one, since -1 only means that
        // nothing is written.
        prefs->deleteAll();
        if (c.neverShow >= 0) prefs->setInt(QStringLiteral("NEVER_SHOW_UPDATE"), c.neverShow);
        // The version is part of the key, so skipping 3.5.0 says nothing about a later release.
        if (c.skipServer >= 0) prefs->setInt(QStringLiteral("SKIP_VERSION_") + server, c.skipServer);
        makeApp();
        // The handler is given the app's shell, so it has to be built after makeApp for the dialog
        // checked below to be the one it opens.
        handler
            = std::make_unique<UpdateHandler>(services(), updateLog, app->shell(), QString::fromLatin1(kAppVersion));
        log.clear();
        http.clearRequests();
        // Only the Android version changes, which is the one that counts unless a test switches
        // the platform.
        serve(descriptor([&](json& j) { j["appVersions"]["android"] = c.server; }));
        const QString notes = content(QStringLiteral("prod/latestpatch"));
        if (c.notesFail) {
            http.fail(notes, QStringLiteral("Not found"));
        } else {
            http.respond(notes, "Frost storms arrive.");
        }
        check();

        EXPECT_EQ(log.has(QStringLiteral("Server Version is different")), c.different) << c.what;
        EXPECT_EQ(log.has(QStringLiteral("Skipping this version.")), c.skipping) << c.what;
        // The notes are fetched before the dialog opens. A failed fetch therefore still counts as
        // one request but leaves the dialog closed, and the rows that end earlier make no request.
        const bool expectNotes = c.prompt || c.notesFail;
        EXPECT_EQ(http.count(notes), expectNotes ? 1 : 0) << c.what;
        EXPECT_EQ(log.has(QStringLiteral("Error Getting Notes: Not found")), c.notesFail) << c.what;
        EXPECT_EQ(app->shell().updateDialog().panel()->isOpen(), c.prompt) << c.what;
        if (c.prompt) {
            EXPECT_EQ(app->shell().updateDialog().versionText(),
                QStringLiteral("You are using version: 3.4.2\nLatest version is: ") + server)
                << c.what;
            EXPECT_EQ(
                app->shell().updateDialog().notesText(), QStringLiteral("Latest Patch Notes:\nFrost storms arrive."));
        }
    }
}

TEST_F(MasterDescriptorCheck, OnIOSTheIOSVersionCounts)
{
    device.platformValue = lantern::test::RecordingDevice::Platform::IOS;
    // The Android version equals the running app, so only the iOS one, 350 against 342, can open
    // the dialog.
    serve(descriptor([](json& j) { j["appVersions"] = { { "ios", "3.5.0" }, { "android", "3.4.2" } }; }));
    http.respond(content(QStringLiteral("prod/latestpatch")), "notes");
    check();
    EXPECT_EQ(handler->versionText(), QStringLiteral("App Versions - Srv-Master: 3.5.0 | This: 3.4.2"));
    EXPECT_TRUE(app->shell().updateDialog().panel()->isOpen());
}

TEST_F(MasterDescriptorCheck, RemoteSettingsAreWrittenEveryTime)
{
    serve(descriptor());
    check();
    EXPECT_EQ(prefs->getString(QStringLiteral("CURRENT_EVENT")), QStringLiteral("Frostfall"));
    EXPECT_EQ(
        prefs->getString(QStringLiteral("ALERTS_OVERRIDE_URL")), QStringLiteral("https://alerts.skarveld.example/own"));
    EXPECT_EQ(prefs->getInt(QStringLiteral("VIDEO_COUNT_STW")), 3);
    EXPECT_EQ(prefs->getInt(QStringLiteral("VIDEO_COUNT_BR")), 4);
    EXPECT_EQ(prefs->getString(QStringLiteral("BR_SHOP_OVERRIDE_URL")),
        QStringLiteral("https://shop.skarveld.example/override"));
    // A missing key and an empty value look alike to a plain getString, so the key is checked
    // first and the read then uses "unset" as its fallback.
    EXPECT_TRUE(prefs->hasKey(QStringLiteral("YT_LINK_BASE_URL")));
    EXPECT_EQ(prefs->getString(QStringLiteral("YT_LINK_BASE_URL"), QStringLiteral("unset")), QString())
        << "a member that is present but empty is stored as it is";
    EXPECT_EQ(prefs->getString(QStringLiteral("STW_MISSION_TEXT")), QStringLiteral("Missions from the maker"));
    EXPECT_EQ(prefs->getInt(QStringLiteral("brStatsSharingEnabled")), 1);
    EXPECT_EQ(prefs->getString(QStringLiteral("brStatsSiteText")), QStringLiteral("More statistics"));
    EXPECT_EQ(prefs->getInt(QStringLiteral("REWARD_HOURS")), 48);
    EXPECT_EQ(prefs->getInt(QStringLiteral("REGULAR_MINUTES")), 30);
    // The first number is the rewarded time in hours, the second the regular one in minutes,
    // matching the two values stored above.
    EXPECT_TRUE(log.has(QStringLiteral("Ad Times Found: 48 and 30")));
    EXPECT_FALSE(prefs->hasKey(QStringLiteral("alertsOverride")));
}

TEST_F(MasterDescriptorCheck, AbsentPropertiesAreWrittenWithTheirDefaults)
{
    // Both keys hold values that differ from their defaults, so the test fails if an absent member
    // merely leaves the stored value alone.
    prefs->setString(QStringLiteral("STW_MISSION_TEXT"), QStringLiteral("left from an older descriptor"));
    prefs->setInt(QStringLiteral("brStatsSharingEnabled"), 1);
    serve(descriptor([](json& j) { j.erase("properties"); }));
    check();
    // The type of the variant chooses the getter below. An absent ytLinkBaseUrl falls back to the
    // app's setting, whereas one that is present but empty is stored empty.
    const struct {
        const char* key;
        QVariant value;
    } texts[] = {
        { "CURRENT_EVENT", QStringLiteral("Road Trip") },
        { "ALERTS_OVERRIDE_URL", QString() },
        { "VIDEO_COUNT_STW", 0 },
        { "VIDEO_COUNT_BR", 0 },
        { "BR_SHOP_OVERRIDE_URL", QString() },
        { "YT_LINK_BASE_URL", settings.get(QStringLiteral("ytLinkBaseUrl")) },
        { "STW_MISSION_URL", QString() },
        { "STW_MISSION_TEXT", QStringLiteral("Mission data from our servers") },
        { "brStatsSharingEnabled", 0 },
        { "brStatsAPIURL", QString() },
        { "brStatsShareURL", QString() },
        { "brStatsSiteURL", QString() },
        { "brStatsSiteText", QString() },
    };
    for (const auto& t : texts) {
        const QString key = QString::fromLatin1(t.key);
        EXPECT_TRUE(prefs->hasKey(key)) << t.key;
        if (t.value.typeId() == QMetaType::Int) {
            // The fallbacks -7 and "unset" differ from the expected values, so a value that was
            // never written cannot pass as a default.
            EXPECT_EQ(prefs->getInt(key, -7), t.value.toInt()) << t.key;
        } else {
            EXPECT_EQ(prefs->getString(key, QStringLiteral("unset")), t.value.toString()) << t.key;
        }
    }
    // If the setting were empty, the YT_LINK_BASE_URL row would no longer show that the fallback
    // comes from it.
    EXPECT_FALSE(settings.get(QStringLiteral("ytLinkBaseUrl")).isEmpty());
}

TEST_F(MasterDescriptorCheck, SiblingLinksImportantMessageAndMapGoToTheirViews)
{
    // Keeps each map it is given, so the test can see both the content and how often the handler
    // delivers it.
    struct Map final : MapInfoSink {
        std::vector<MapInfo> received;
        void SetRemoteData(const MapInfo& info) override { received.push_back(info); }
    } map;
    prefs->setInt(QStringLiteral("SEEN_PIXELS"), 1);
    // The handler was built on the old app's shell, so it is dropped before that app is replaced
    // and made again on the new one.
    handler.reset();
    makeApp(); // its links read the flag when they are made
    handler = std::make_unique<UpdateHandler>(services(), updateLog, app->shell(), QString::fromLatin1(kAppVersion));
    // The sink belongs to one handler, so it has to be set again after the handler is rebuilt and
    // before the check runs.
    handler->setMapInfoSink(&map);
    serve(descriptor([](json& j) {
        j["importantMessage"]["message"] = "Servers restart at noon.";
        // The descriptor asks for the link to be shown, so if it stays hidden the cause is the
        // SEEN_PIXELS flag.
        j["pixelsApp"]["showAndroid"] = true;
    }));
    check();
    EXPECT_TRUE(app->shell().appLinks().emotesVisible());
    EXPECT_FALSE(app->shell().appLinks().pixelsVisible()) << "the pixel-art link stays hidden once opened";
    EXPECT_EQ(app->shell().importantMessage().text(), QStringLiteral("Servers restart at noon."));
    EXPECT_TRUE(app->shell().importantMessage().panel()->isOpen());
    ASSERT_EQ(map.received.size(), 1u);
    EXPECT_EQ(map.received[0].version, 29);
    EXPECT_EQ(map.received[0].url, QStringLiteral("https://cdn.skarveld.example/map/map-29.png"));
}

TEST_F(MasterDescriptorCheck, AOneCharacterMessageShowsNothing)
{
    // One character is the longest text that still counts as no message; neither the panel nor its
    // log line may appear.
    serve(descriptor([](json& j) { j["importantMessage"]["message"] = "x"; }));
    check();
    EXPECT_FALSE(app->shell().importantMessage().panel()->isOpen());
    EXPECT_FALSE(log.contains(QStringLiteral("IM Seen")));
}

using AppLinks = lantern::test::LanternTest;

TEST_F(AppLinks, FollowThePlatformAndTheSeenFlag)
{
    // The first member is for Android and the second for iOS.
    const EmotesAppProperties androidOnly { true, false };
    const EmotesAppProperties iosOnly { false, true };
    {
        AppLinkScript links(*prefs, device, settings, firebase);
        // Before a descriptor has been read the two links start out differently: the emotes link
        // is hidden, the pixels link is shown.
        EXPECT_FALSE(links.emotesVisible());
        EXPECT_TRUE(links.pixelsVisible()) << "shown until opened, before any descriptor";
        links.ReadPropertiesEmotes(iosOnly);
        links.ReadPropertiesPixels(iosOnly);
        EXPECT_FALSE(links.emotesVisible());
        EXPECT_FALSE(links.pixelsVisible());
        // The same object follows the change because the platform is looked up when the properties
        // are read, not when the link script is made.
        device.platformValue = lantern::test::RecordingDevice::Platform::IOS;
        links.ReadPropertiesEmotes(iosOnly);
        links.ReadPropertiesPixels(iosOnly);
        EXPECT_TRUE(links.emotesVisible());
        EXPECT_TRUE(links.pixelsVisible());
        links.ReadPropertiesEmotes(androidOnly);
        EXPECT_FALSE(links.emotesVisible());
    }
    // The first script is out of scope by now; the flag takes effect for the one made next.
    prefs->setInt(QStringLiteral("SEEN_PIXELS"), 1);
    AppLinkScript links(*prefs, device, settings, firebase);
    EXPECT_FALSE(links.pixelsVisible());
    // The platform is still iOS here, so these properties would show the link if the flag were not
    // set.
    links.ReadPropertiesPixels(iosOnly);
    EXPECT_FALSE(links.pixelsVisible());
}

TEST_F(AppLinks, ClicksOpenThePlatformsStorePageAndTheArtLinkHidesForGood)
{
    const EmotesAppProperties both { true, true };
    AppLinkScript links(*prefs, device, settings, firebase);
    links.ReadPropertiesEmotes(both);
    links.ReadPropertiesPixels(both);
    links.EmotesClicked();
    // Switching between the clicks lets two clicks cover both platforms: the emotes link opens its
    // Android page, the pixels link its iOS page.
    device.platformValue = lantern::test::RecordingDevice::Platform::IOS;
    links.PixelsClicked();
    EXPECT_EQ(device.openedUrls,
        QStringList(
            { settings.get(QStringLiteral("emotesAndroidUrl")), settings.get(QStringLiteral("pixelsIosUrl")) }));
    EXPECT_EQ(analytics.count(QStringLiteral("LinkClicked")), 2);
    EXPECT_EQ(analytics.events.last().value.toString(), QStringLiteral("pixels"));
    // The click hides the link in the running script at once, and the script made below shows that
    // the choice was also stored.
    EXPECT_FALSE(links.pixelsVisible());
    EXPECT_TRUE(links.emotesVisible());
    AppLinkScript later(*prefs, device, settings, firebase);
    later.ReadPropertiesPixels(both);
    EXPECT_FALSE(later.pixelsVisible()) << "opened once, the link stays hidden";
}

TEST_F(MasterDescriptorCheck, TheBetaChannelUsesBetaAddressesButCosmeticsKeepTheirs)
{
    handler->setProd(false);
    store.versions = { { QStringLiteral("traps"), 13 }, { QStringLiteral("cosmetics-major"), 10 } };
    // Version 3.5.0 is above the running app, so the check goes on to ask for the patch notes and
    // their beta address can be tested.
    serve(descriptor([](json& j) { j["appVersions"]["android"] = "3.5.0"; }), QStringLiteral("beta/"));
    // The offered major version 11 is above the loaded 10, which makes the cosmetics file due as
    // well.
    http.respond(settings.get(QStringLiteral("cosmeticsVersionUrl")), R"({"versionmajor": 11})");
    http.respond(content(QStringLiteral("beta/traps.json")), R"({"version": 14})");
    http.respond(content(QStringLiteral("beta/latestpatch")), "beta notes");
    http.respond(settings.get(QStringLiteral("cosmeticsMajorUrl")), R"({"version": 11})");
    check();
    EXPECT_EQ(http.count(content(QStringLiteral("beta/master.json"))), 1);
    EXPECT_EQ(http.count(content(QStringLiteral("beta/traps.json"))), 1);
    EXPECT_EQ(http.count(content(QStringLiteral("beta/latestpatch"))), 1);
    // The cosmetics file comes from the prod folder even though the beta channel is chosen.
    EXPECT_EQ(http.count(content(QStringLiteral("prod/cosmetics-major.json"))), 1);
    // Catches requests not counted above: an address with /prod/ is allowed only if it belongs to
    // the cosmetics.
    for (const auto& request : http.requests()) {
        EXPECT_FALSE(
            request.url.contains(QStringLiteral("/prod/")) && !request.url.contains(QStringLiteral("cosmetics")))
            << request.url.toStdString();
    }
    EXPECT_TRUE(updateLog.text().contains(QStringLiteral("Master Descriptor Found for Beta")));
    EXPECT_TRUE(updateLog.text().contains(QStringLiteral("Master Descriptor Completed for Beta")));
    EXPECT_EQ(files->read(QStringLiteral("data/cosmetics-major")), QByteArray(R"({"version": 11})"));
}

TEST_F(MasterDescriptorCheck, AnUnreadableVersionEndsTheDescriptorButNotTheOtherChecks)
{
    const struct {
        const char* what;
        const char* server;
        const char* minVersion;
        // Tells how far the descriptor got. The server version is read before the remote settings
        // are stored, and a file's minimum version only afterwards, so only the last row leaves
        // settings behind.
        bool propertiesWritten;
    } cases[] = {
        { "server version", "3.4.x", "1.0.0", false },
        { "absent server version", "", "1.0.0", false },
        { "minimum version of a newer file", "3.4.2", "3.4.2b", true },
    };
    for (const auto& c : cases) {
        prefs->deleteAll();
        log.clear();
        http.clearRequests();
        store.versions = { { QStringLiteral("traps"), 13 }, { QStringLiteral("monsters"), 1 } };
        serve(descriptor([&](json& j) {
            j["appVersions"]["android"] = c.server;
            j["files"][0]["minVersion"] = c.minVersion;
            // This entry is fine in itself, 2 against a loaded 1, and would be downloaded if the
            // walk went on past the bad entry before it.
            j["files"].push_back({ { "type", "monsters" }, { "version", 2 }, { "minVersion", "1.0.0" } });
        }));
        check();
        EXPECT_EQ(prefs->hasKey(QStringLiteral("CURRENT_EVENT")), c.propertiesWritten) << c.what;
        EXPECT_EQ(http.count(content(QStringLiteral("prod/traps.json"))), 0) << c.what;
        EXPECT_EQ(http.count(content(QStringLiteral("prod/monsters.json"))), 0) << c.what << ": later files skipped";
        EXPECT_FALSE(log.has(QStringLiteral("Master Descriptor Completed for Prod"))) << c.what;
        EXPECT_TRUE(log.contains(QStringLiteral("descriptor processing stopped"))) << c.what;
        // The emotes descriptor and the cosmetics version are still asked for, as they do not
        // depend on the master descriptor.
        EXPECT_EQ(http.count(content(QStringLiteral("emotes/master.json"))), 1) << c.what;
        EXPECT_EQ(http.count(settings.get(QStringLiteral("cosmeticsVersionUrl"))), 1) << c.what;
    }
}

TEST_F(MasterDescriptorCheck, FailuresAreReportedAndEndOnlyTheirTask)
{
    store.versions = { { QStringLiteral("traps"), 13 } };
    http.fail(content(QStringLiteral("prod/master.json")), QStringLiteral("Request timed out"));
    http.respond(content(QStringLiteral("emotes/master.json")), R"({"files": []})");
    http.fail(settings.get(QStringLiteral("cosmeticsVersionUrl")), QStringLiteral("Host not found"));
    check();
    EXPECT_EQ(handler->versionText(), QStringLiteral("Unable to load Master Descriptor"));
    EXPECT_TRUE(log.has(QStringLiteral("Error Getting Descriptor: Request timed out")));
    // The exact text also shows that the master descriptor's failure is not written here; it goes
    // to the version text and the developer log.
    EXPECT_EQ(updateLog.text(), QStringLiteral("Unable to load Cosmetics Version: Host not found\n"));

    // A broken descriptor reads as a failed one.
    log.clear();
    serve("{ not json");
    check();
    EXPECT_EQ(handler->versionText(), QStringLiteral("Unable to load Master Descriptor"));
    EXPECT_TRUE(log.contains(QStringLiteral("Error Getting Descriptor: ")));
}

TEST_F(MasterDescriptorCheck, AFailedDownloadOrWriteKeepsTheDataInUse)
{
    store.versions = { { QStringLiteral("traps"), 13 }, { QStringLiteral("monsters"), 1 } };
    serve(descriptor([](json& j) {
        // Minimum version "1.0" reads as 10, below 342, so the file is allowed and its download
        // succeeds; only the write can fail.
        j["files"].push_back({ { "type", "monsters" }, { "version", 2 }, { "minVersion", "1.0" } });
    }));
    http.fail(content(QStringLiteral("prod/traps.json")), QStringLiteral("Response larger than 100 bytes"));
    http.respond(content(QStringLiteral("prod/monsters.json")), R"({"version": 2})");
    // A folder where the file should go makes the write fail.
    ASSERT_TRUE(files->makeDir(QStringLiteral("data/monsters")));
    check();
    EXPECT_TRUE(
        updateLog.text().contains(QStringLiteral("Error Downloading File traps : Response larger than 100 bytes")));
    // The address in the line carries a fresh stamp of its own.
    const QString prefix = QStringLiteral("Error Download File (") + content(QStringLiteral("prod/traps.json?t="));
    // The stamp inside the line is not known beforehand, so the line is found by what stands
    // before and after it.
    const auto line = std::find_if(log.lines().begin(), log.lines().end(), [&](const Log::Line& l) {
        return l.text.startsWith(prefix) && l.text.endsWith(QStringLiteral("): Response larger than 100 bytes"));
    });
    ASSERT_NE(line, log.lines().end());
    // path() leaves out the stamp, which lets the request be found by its plain address.
    const auto request = std::find_if(http.requests().begin(), http.requests().end(),
        [&](const auto& r) { return r.path() == content(QStringLiteral("prod/traps.json")); });
    ASSERT_NE(request, http.requests().end());
    const qint64 requested = stampOf(request->url);
    // Cutting off the message leaves an address that ends in its stamp. That stamp is later than
    // the request's because the address is built anew for the log line.
    EXPECT_GT(stampOf(line->text.chopped(QStringLiteral("): Response larger than 100 bytes").size())), requested);
    EXPECT_FALSE(updateLog.text().contains(QStringLiteral("File Downloaded")));
    EXPECT_TRUE(log.contains(QStringLiteral("Error Writing File monsters")));
    // A reload is asked for only after a successful write, so neither the failed download nor the
    // failed write causes one.
    EXPECT_TRUE(store.reloads.isEmpty());
    // Newest lines come first, so this shows that the descriptor still ran to its end after both
    // failures.
    EXPECT_TRUE(updateLog.text().startsWith(QStringLiteral("Master Descriptor Completed for Prod")))
        << updateLog.text().toStdString();
}

TEST_F(MasterDescriptorCheck, AHostileFileNameWritesNothingAndTheListGoesOn)
{
    // A store that would report a version for any name, so only the name check stands between
    // the descriptor and the file system.
    for (const char* name : { "../../outside", "/etc/passwd", "..", "sub/traps" }) {
        store.versions[QString::fromLatin1(name)] = 1;
    }
    store.versions[QStringLiteral("traps")] = 13;
    store.versions[QStringLiteral("outfit-yt")] = 10;
    serve(fixture(QStringLiteral("updates/master-hostile.json")));
    http.respond(content(QStringLiteral("emotes/master.json")), fixture(QStringLiteral("updates/emotes-hostile.json")));
    http.respond(content(QStringLiteral("prod/traps.json")), R"({"version": 14})");
    http.respond(content(QStringLiteral("emotes/outfit-yt.json")), R"({"version": 11})");
    check();

    // An unusable name is dropped before a request is built, so it must not show up in an address
    // either.
    for (const auto& request : http.requests()) {
        EXPECT_FALSE(request.url.contains(QStringLiteral("outside")) || request.url.contains(QStringLiteral("passwd")))
            << request.url.toStdString();
    }
    EXPECT_EQ(log.countOf(QStringLiteral("Skipping descriptor entry with an unusable name: ../../outside")), 2);
    // Files go to data/, and data/../../outside lands one folder above the root, which is the
    // first place to look. The second covers a name resolved from the root itself.
    EXPECT_FALSE(QFileInfo::exists(QDir(files->root()).absoluteFilePath(QStringLiteral("../outside"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(files->root()).absoluteFilePath(QStringLiteral("../../outside"))));
    EXPECT_FALSE(files->exists(QStringLiteral("data/sub")));
    EXPECT_TRUE(files->exists(QStringLiteral("data/traps")));
    EXPECT_TRUE(files->exists(QStringLiteral("data/outfit-yt")));
    // The usable entries of both descriptors are still downloaded, written and reloaded, the
    // master's file before the emotes file.
    EXPECT_EQ(store.reloads, (QStringList { QStringLiteral("traps"), QStringLiteral("outfit-yt") }));
}

TEST_F(MasterDescriptorCheck, OneWrongMemberNoLongerThrowsTheDescriptorAway)
{
    store.versions = { { QStringLiteral("traps"), 13 }, { QStringLiteral("monsters"), 1 } };
    serve(descriptor([](json& j) {
        j["adTime"] = nullptr;
        // The text "13" would beat the loaded 1 if it were converted, but a text is not accepted
        // as a number, so this entry never counts as newer.
        j["files"].push_back({ { "type", "monsters" }, { "version", "13" }, { "minVersion", "1.0" } });
    }));
    http.respond(content(QStringLiteral("prod/traps.json")), R"({"version": 14, "data": []})");
    check();
    // The rest of the descriptor is used: remote settings, the prompt's version line, the download.
    EXPECT_EQ(prefs->getString(QStringLiteral("CURRENT_EVENT")), QStringLiteral("Frostfall"));
    // The fallback of -1 shows that 0 was really stored and that the key is not just missing.
    EXPECT_EQ(prefs->getInt(QStringLiteral("REWARD_HOURS"), -1), 0);
    EXPECT_EQ(handler->versionText(), QStringLiteral("App Versions - Srv-Master: 3.4.2 | This: 3.4.2"));
    EXPECT_EQ(store.reloads, QStringList { QStringLiteral("traps") });
    EXPECT_EQ(http.count(content(QStringLiteral("prod/monsters.json"))), 0);
    // The report gives the number of ignored members and the path of each. List positions count
    // from 0, so files[1] is the entry added here.
    EXPECT_TRUE(
        log.has(QStringLiteral("master descriptor: ignored 2 member(s) of the wrong type: /adTime, /files[1]/version")))
        << log.texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MasterDescriptorCheck, NumbersOutsideTheirRangeAreRefusedNotWrapped)
{
    store.versions = { { QStringLiteral("traps"), 13 } };
    serve(descriptor([](json& j) {
        // 1e10 is a valid JSON number but lies above the 32-bit limit of 2147483647. Only that
        // member is refused; the regular time next to it is kept.
        j["adTime"] = { { "regular", 30 }, { "rewarded", 1e10 } };
        // Cut to 32 bits this would be 1215752191, above the loaded 13, and the file would be
        // downloaded on every check.
        j["files"][0]["version"] = 99999999999LL;
    }));
    check();
    EXPECT_EQ(prefs->getInt(QStringLiteral("REWARD_HOURS"), -1), 0) << "no wrapped or undefined value is stored";
    EXPECT_EQ(prefs->getInt(QStringLiteral("REGULAR_MINUTES"), -1), 30);
    EXPECT_EQ(http.count(content(QStringLiteral("prod/traps.json"))), 0);
    EXPECT_TRUE(store.reloads.isEmpty());
}

TEST_F(MasterDescriptorCheck, ADownloadThatDoesNotDecodeNeverReplacesTheCopyInUse)
{
    const QByteArray good(R"({"version": 11, "data": [{"title": "Wall Spikes"}]})");
    const struct {
        const char* what;
        QByteArray body;
        // Only the beginning of the reason: it is matched right after the opening bracket, so
        // details may follow it in the message.
        const char* reason;
    } cases[] = {
        { "cut in half", QByteArray(R"({"version": 12, "data": [{"title": "Wall Spi)"), "Not valid JSON" },
        { "an error page", QByteArray("<html>Service Unavailable</html>"), "Not valid JSON" },
        { "a list", QByteArray("[]"), "The top level is an array, not an object" },
        { "no version", QByteArray(R"({"data": []})"), "it has no \"version\"" },
        { "version out of range", QByteArray(R"({"version": 99999999999, "data": []})"),
            "its \"version\" is not a 32-bit integer" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorded reloads are emptied for each row, so a failure is reported under the row
        // that caused it.
        store.reloads.clear();
        ASSERT_TRUE(files->write(QStringLiteral("data/traps"), good));
        store.versions = { { QStringLiteral("traps"), 11 } };
        // The descriptor promises 12 against the loaded 11, so the download does take place and
        // the body alone decides the outcome.
        serve(descriptor([](json& j) { j["files"][0]["version"] = 12; }));
        http.respond(content(QStringLiteral("prod/traps.json")), c.body);
        check();
        EXPECT_EQ(files->read(QStringLiteral("data/traps")), good);
        EXPECT_TRUE(store.reloads.isEmpty());
        EXPECT_FALSE(updateLog.text().contains(QStringLiteral("File Downloaded")));
        EXPECT_TRUE(
            updateLog.text().contains(QStringLiteral("Error Downloading File traps : the file does not decode (")
                + QString::fromLatin1(c.reason)))
            << updateLog.text().toStdString();
    }

    // The cosmetics downloads are held to the same rule.
    ASSERT_TRUE(files->write(QStringLiteral("data/cosmetics-minor"), good));
    // With an empty file list the master descriptor downloads nothing, which leaves the cosmetics
    // as the only source of a file.
    serve(descriptor([](json& j) { j["files"] = json::array(); }));
    // The -1 values leave the major and upcoming files out, so only the minor one is fetched, and
    // its body breaks off inside the list.
    http.respond(settings.get(QStringLiteral("cosmeticsVersionUrl")),
        R"({"versionmajor": -1, "versionminor": 40, "versionupcoming": -1})");
    http.respond(settings.get(QStringLiteral("cosmeticsMinorUrl")), R"({"version": 40, "cosmetics": [)");
    check();
    EXPECT_EQ(files->read(QStringLiteral("data/cosmetics-minor")), good);
    EXPECT_TRUE(
        updateLog.text().contains(QStringLiteral("Error Downloading File cosmetics-minor : the file does not decode")));
    EXPECT_TRUE(store.reloads.isEmpty());
}

TEST_F(MasterDescriptorCheck, AServerTextCannotForgeADeveloperLogLine)
{
    serve(descriptor([](json& j) {
        // After the line break the type looks like a complete log line. Written out raw, it would
        // stand in the log as an entry of its own.
        j["files"] = { { { "type", "traps\n12:00:00.000 D [updates] File Downloaded: FORGED version: 999" },
            { "version", 14 }, { "minVersion", "1.0" } } };
        // The length of 7 is needed, five characters plus the zero and the line break: without it
        // the string would end at the zero.
        j["appVersions"]["ios"] = std::string("3.4.2\0\n", 7);
    }));
    check();
    // Goes through the whole log, since the type and the version can turn up in more than one
    // line.
    for (const auto& line : log.lines()) {
        EXPECT_FALSE(line.text.contains(QLatin1Char('\n')) || line.text.contains(QChar(0))) << line.text.toStdString();
    }
    // The expected text holds a backslash followed by n. The characters are kept in readable
    // escaped form, not removed, and the zero below appears as \x00.
    EXPECT_TRUE(log.contains(QStringLiteral("traps\\n12:00:00.000 D [updates] File Downloaded: FORGED")));
    EXPECT_TRUE(log.contains(QStringLiteral("3.4.2\\x00\\n")));
}
