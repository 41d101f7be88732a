// The mission feed: when it fetches and when it re-shows the cache, how zones become header rows
// and cards, the expiry texts, the refresh guard, failures and the backup retry.
#include "pve/missions/QELController.h"

#include "app/DialogPanelScript.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "app/widgets/ColorResolveScript.h"
#include "images/SpriteResolver.h"
#include "pve/missions/MissionsWiring.h"
#include "root/Wiring.h"
#include "support/ManualWork.h"
#include "support/TestEnv.h"

#include <nlohmann/json.hpp>

using namespace lantern;

using lantern::test::LanternTest;

namespace {

// Requests carry a query after these addresses ("?t=" for the feed, "?tick=" for the llama), so
// the tests count and find requests by path, without the query.
const QString kFeed = QStringLiteral("https://feed.test/missiondata.json");
const QString kBackup = QStringLiteral("https://backup.test/api/stw/missions/cache");
const QString kLlama = QStringLiteral("https://feed.test/llama.json");

using Lines = std::vector<std::string>;

// Header texts only, in row order. The expiry part is worked out at each fill, so the result
// depends on the virtual time as well as on the feed.
Lines headers(const MissionListModel& model)
{
    Lines out;
    for (const MissionRow& row : model.rows()) {
        if (row.kind == MissionRow::Kind::Header) {
            out.push_back(row.header.toStdString());
        }
    }
    return out;
}

/// Each row as one line: a header's text, or a card's kind, rewards and power level.
Lines lines(const MissionListModel& model)
{
    QStringList out;
    for (const MissionRow& row : model.rows()) {
        switch (row.kind) {
        case MissionRow::Kind::Header:
            out << row.header;
            break;
        case MissionRow::Kind::Card:
            // Both values go into one arg() call, which fills the placeholders in a single pass: a
            // percent sign inside a reward text is not taken for a placeholder, as it could be
            // with chained calls.
            out << QStringLiteral("card %1 | %2").arg(row.card.rewards, row.card.powerLevel);
            break;
        case MissionRow::Kind::TwoLineCard:
            // The "card2" prefix makes the row's kind part of the comparison, so a group mission
            // shown with the wrong number of lines fails even when its texts are right.
            out << QStringLiteral("card2 %1 | %2 | %3")
                       .arg(row.card.rewards, row.card.alertRewards, row.card.powerLevel);
            break;
        }
    }
    Lines result;
    for (const QString& line : out) {
        result.push_back(line.toStdString());
    }
    return result;
}

// Picks the cards out of lines() by their prefix, which covers "card" and "card2" alike. Cards
// carry no expiry text, so two fills made at different times can be compared with this where
// lines() would differ.
Lines cards(const MissionListModel& model)
{
    Lines out;
    for (const std::string& line : lines(model)) {
        // Searching backwards from position 0 can match only at the start of the line, so "card"
        // further inside a header does not count.
        if (line.rfind("card", 0) == 0) {
            out.push_back(line);
        }
    }
    return out;
}

/// A one-zone feed built in the test, for cases the recorded feed does not hold.
QByteArray oneZoneFeed(
    const char* zone, const std::vector<nlohmann::json>& special, const std::vector<nlohmann::json>& normal = {})
{
    // Both mission arrays are written even when empty: a test that passes no normal missions sends
    // an empty list, not a zone without that member.
    nlohmann::json z { { "zoneName", zone }, { "specialMissions", special }, { "normalMissions", normal } };
    // The array is built by name because braces around a single value are ambiguous in this JSON
    // library, and the feed needs a list even for one zone.
    return QByteArray::fromStdString(nlohmann::json { { "zones", nlohmann::json::array({ z }) } }.dump());
}

// One mission in the feed's own form. Mission rewards come before alert rewards; swapping the two
// changes which list or card kind the mission ends up in.
nlohmann::json mission(
    const char* type, const char* category, int powerLevel, const char* missionRewards, const char* alertRewards)
{
    // The expiry is fixed at two hours after the virtual clock's start at 10:00, hence "Expires in
    // 2 hours, 0 minutes" in tests that do not advance time.
    nlohmann::json m { { "missionType", type }, { "missionCategory", category }, { "powerLevel", powerLevel },
        { "missionRewardsASString", missionRewards }, { "expires", "2026-12-23T12:00:00" } };
    // An empty text leaves the member out altogether. That is how a test asks for a mission
    // without alerts, which the groups list shows as a one-line "card" instead of a "card2".
    if (*alertRewards) {
        m["alertRewardsASString"] = alertRewards;
    }
    return m;
}

} // namespace

// Runs the controller without a QML view, on scripted HTTP and a clock that moves only through
// time.advance(). A scripted answer is delivered within the refresh call, so tests check results
// on the next line; to look at a request in flight they must hold it with net.hang().
class QELControllerTest : public LanternTest {
protected:
    QELControllerTest()
    {
        settings.set(QStringLiteral("missionFeedUrl"), kFeed);
        settings.set(QStringLiteral("missionBackupUrl"), kBackup);
        settings.set(QStringLiteral("llamaUrl"), kLlama);
        // The same time object fills the first two services, so one advance() moves the timestamps
        // in the texts and also fires the retry timers that have come due.
        app = std::make_unique<App>(
            Services { time, time, net, *prefs, *files, settings, device, firebase }, pushServices());
        // The controller is borrowed, not owned: the pointer is good only while app lives.
        c = &wireMissions(wireCore(*app)).controller;
        // Each test gets a good llama answer by default because a feed refresh asks for the llama
        // too, and a failed llama writes its error to the same status line that the feed tests
        // check.
        net.respond(kLlama, fixture(QStringLiteral("missions/llama.json")));
    }
    ~QELControllerTest() override
    {
        app.reset(); // before the client it was built on
    }

    // Sets the answer for later feed requests. It can be called again in mid-test to change what
    // the next refresh receives.
    void serve(const QString& name) { net.respond(kFeed, fixture(QStringLiteral("missions/") + name)); }
    [[nodiscard]] int feedRequests() const { return http.count(kFeed); }
    [[nodiscard]] int backupRequests() const { return http.count(kBackup); }
    // Gives null when no panel of that name is registered; callers use the result directly, so it
    // is meant for after the wiring in the constructor.
    [[nodiscard]] Panel* panel() const
    {
        for (const auto& entry : app->shell().registry().entries()) {
            if (entry.name == QLatin1String("missions")) {
                return entry.panel;
            }
        }
        return nullptr;
    }

    // In milliseconds, the unit time.advance() takes.
    static constexpr qint64 kMinute = 60 * 1000;
    // A second name for the base fixture's client, bound before the constructor body runs and so
    // usable there.
    lantern::test::ScriptedHttp& net = http;
    QELController* c = nullptr;
};

// Opening by name has to reach the controller, not just show the panel: the one feed request
// proves that the panel's opening is tied to the fetch.
TEST_F(QELControllerTest, IsWiredAsThePanelAndMenuEntry)
{
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(app->shell().registry().names().contains(QStringLiteral("missions")));
    serve(QStringLiteral("feed-four-zones.json"));
    ASSERT_TRUE(app->shell().registry().openByName(QStringLiteral("missions")));
    EXPECT_TRUE(panel()->isOpen());
    EXPECT_EQ(feedRequests(), 1);
}

TEST_F(QELControllerTest, OpeningFetchesOnlyWhenTheLastFreshResponseIsOlderThan50Minutes)
{
    serve(QStringLiteral("feed-four-zones.json"));
    // With no earlier response the feed counts as older than 50 minutes, so the first opening
    // fetches.
    c->refreshAndOpen();
    ASSERT_EQ(feedRequests(), 1);
    EXPECT_TRUE(log.has(QStringLiteral("Refreshing Alerts (Older than 50 min)")));
    EXPECT_EQ(c->statusText().toStdString(), "Last update: 10:00:00");
    const auto request
        = std::find_if(http.requests().begin(), http.requests().end(), [](const auto& r) { return r.path() == kFeed; });
    ASSERT_NE(request, http.requests().end());
    EXPECT_TRUE(request->url.startsWith(kFeed + QStringLiteral("?t="))) << request->url.toStdString();
    // A lower bound, not an exact value: the stamp may run ahead of the clock but must not lie
    // behind it.
    EXPECT_GE(stampOf(request->url), Clock::ticksOf(time.now()));

    time.advance(10 * kMinute);
    c->refreshAndOpen();
    EXPECT_EQ(feedRequests(), 1);
    EXPECT_EQ(c->alerts().count(), 11) << "the lists keep what they show";

    // 10 + 41 minutes puts the clock at 10:51, just past the limit. The opening at 10:10 did not
    // restart the count; had it done so, only 41 minutes would have passed and nothing would be
    // fetched.
    time.advance(41 * kMinute);
    c->refreshAndOpen();
    EXPECT_EQ(feedRequests(), 2);
    EXPECT_EQ(c->statusText().toStdString(), "Last update: 10:51:00");
}

TEST_F(QELControllerTest, ManualRefreshReShowsAGoodResponseForThreeMinutes)
{
    serve(QStringLiteral("feed-four-zones.json"));
    c->refresh();
    EXPECT_TRUE(log.has(QStringLiteral("Valid For Cache, Caching  Response")));
    // Only the cards are kept for comparison, since two minutes later the headers count down to
    // other texts.
    const Lines shown = cards(c->alerts());

    time.advance(2 * kMinute);
    c->refresh();
    EXPECT_EQ(feedRequests(), 1);
    EXPECT_TRUE(log.has(QStringLiteral("Using Cached Alerts")));
    EXPECT_EQ(c->statusText().toStdString(), "Cached update from: 10:00:00");
    EXPECT_EQ(cards(c->alerts()), shown);

    // Now four minutes after the fetch. Re-showing the cache at 10:02 did not extend its life:
    // measured from there it would be two minutes old and still be used.
    time.advance(2 * kMinute);
    c->refresh();
    EXPECT_EQ(feedRequests(), 2);
    EXPECT_EQ(c->statusText().toStdString(), "Last update: 10:04:00");
}

TEST_F(QELControllerTest, FeedsThatFailTheCacheRuleAreShownButNeverKept)
{
    for (const char* name : { "feed-three-zones.json", "feed-zone-without-specials.json" }) {
        SCOPED_TRACE(name);
        // Counts and log start afresh for each feed, so the two requests and the missing cache
        // line below belong to this feed alone.
        http.clearRequests();
        log.clear();
        serve(QString::fromLatin1(name));
        c->refresh();
        EXPECT_TRUE(c->statusText().startsWith(QStringLiteral("Last update: ")));
        EXPECT_GT(c->alerts().count(), 0);
        // One minute is well inside the three-minute cache time, so the second request can only
        // come from the first response not having been kept.
        time.advance(kMinute);
        c->refresh();
        EXPECT_EQ(feedRequests(), 2);
        EXPECT_FALSE(log.has(QStringLiteral("Valid For Cache, Caching  Response")));
    }
}

TEST_F(QELControllerTest, ZonesSplitIntoSortedListsWithTheirHeaders)
{
    serve(QStringLiteral("feed-four-zones.json"));
    c->refresh();
    // Cards are not ordered by power level alone: in Stonewood the level 9 vBucks card stands
    // before levels 3 and 5. Four headers and seven cards make the 11 rows that other tests expect
    // from this feed.
    EXPECT_EQ(lines(c->alerts()),
        Lines({
            "Stonewood (Expires in 2 hours, 5 minutes)",
            "card vBucks x 50 | 9",
            "card Mini Llama x 1 | 3",
            "card Hero XP x 300 | 5",
            "Plankerton (Expires in 1 hours, 30 minutes)",
            "card Survivor (Mythic) | 34",
            "card Thornhollow Rifle (Legendary) | 23",
            "card PERK-UP! (Rare) x 30 | 28",
            "Canny Valley Data Unavailable",
            "Twine Peaks (Expires in -3 minutes)",
            "card Gold x 1200 | 70",
        }));
    // Stonewood has no storm and so no header; the storm header takes the first storm as listed.
    EXPECT_EQ(lines(c->storms()),
        Lines({
            "Plankerton (Expires in 45 minutes)",
            "card FIRE-UP! x 10 | 25",
            "card Pure Drop of Rain x 6 | 30",
            "Canny Valley (Expires in 2 hours, 10 minutes)",
            "card AMP-UP! x 20 | 46",
        }));
    // Unlike storms, a zone without group missions keeps a header here, reading "Data
    // Unavailable". A card2 line shows mission rewards first and alert rewards second.
    EXPECT_EQ(lines(c->groups()),
        Lines({
            "Stonewood (Expires in 20 minutes)",
            "card Hero XP x 150  Schematic XP x 120 | 4",
            "card2 Schematic XP x 200 | PERK-UP! (E) x 2(x2) | 7",
            "Plankerton Data Unavailable",
            "Canny Valley (Expires in 8 hours, 0 minutes)",
            "card Mini Llama x 2  Storm Shard x 3 | 52",
            "Twine Peaks (Expires in 1 hours, 0 minutes)",
            "card2 Hero XP x 2400  Storm Shard x 8 | vBucks x 100 | 100",
        }));
    // Cards only, headers left out: 3 + 3 + 0 + 1 over the four zones.
    EXPECT_EQ(c->totalAlerts(), 7);
    EXPECT_EQ(c->eventStorms(), 3);
    // Two one-line cards and two two-line cards: 2 + 2 x 2 = 6. The same 6 enters the group height
    // below, so a two-line card takes the room of two.
    EXPECT_EQ(c->groupMissions(), 6) << "a two-line card counts 2";
    EXPECT_DOUBLE_EQ(c->alertsHeight(), 80 * 4 + 60 * 7 + 120);
    // Four zones are counted at 80 each although this list shows two headers, giving 180 + 100 +
    // 320 + 120 = 720.
    EXPECT_DOUBLE_EQ(c->stormsHeight(), 60 * 3 + 100 + 80 * 4 + 120);
    EXPECT_DOUBLE_EQ(c->groupHeight(), 60 * 6 + 100 + 80 * 4 + 120);

    c->clearContent();
    EXPECT_EQ(c->alerts().count() + c->storms().count() + c->groups().count(), 0);
    // An emptied list has a height of its own: the filled formula with no cards would give 320 +
    // 120 = 440.
    EXPECT_DOUBLE_EQ(c->alertsHeight(), 400);
}

TEST_F(QELControllerTest, FilteredZonesShowOnlyTheirHeaderAndTogglesApplyAtTheNextFill)
{
    serve(QStringLiteral("feed-four-zones.json"));
    c->refresh();
    const Lines before = lines(c->alerts());

    // Each list has its own filter. Plankerton is switched off for alerts only and must still
    // appear among the storms, as Canny Valley must among the alerts.
    c->alertFilter().toggled(QStringLiteral("zoneToggledPL"), false);
    c->stormFilter().toggled(QStringLiteral("zoneToggledCV"), false);
    c->groupFilter().toggled(QStringLiteral("zoneToggledSW"), false);
    c->alertFilter().toggled(QStringLiteral("rewardToggledHeroXP"), false);
    c->alertFilter().toggled(QStringLiteral("rewardToggledMiniLlama"), false);
    c->alertFilter().toggled(QStringLiteral("rewardToggledRare"), false);
    EXPECT_EQ(lines(c->alerts()), before) << "nothing changes until the next fill";

    time.advance(kMinute);
    // The cached feed is built into rows again, not the old rows put back, which is why both the
    // toggles and the expiry texts (2 hours, 5 minutes becomes 4) are up to date.
    c->refresh(); // re-shown from the cache with today's toggles
    EXPECT_EQ(headers(c->alerts()),
        Lines({ "Stonewood (Expires in 2 hours, 4 minutes)", "Plankerton hidden due to filter.",
            "Canny Valley Data Unavailable", "Twine Peaks (Expires in -4 minutes)" }));
    // Stonewood loses its Mini Llama and Hero XP cards, Plankerton all of its cards through the
    // zone toggle; vBucks and Gold are left, which makes the total 2.
    EXPECT_EQ(cards(c->alerts()), Lines({ "card vBucks x 50 | 9", "card Gold x 1200 | 70" }));
    EXPECT_EQ(c->totalAlerts(), 2);
    EXPECT_EQ(
        headers(c->storms()), Lines({ "Plankerton (Expires in 44 minutes)", "Canny Valley hidden due to filter." }));
    EXPECT_EQ(headers(c->groups()).front(), "Stonewood hidden due to filter.");
}

TEST_F(QELControllerTest, ALargeFeedIsBuiltInTheBackgroundAndAStaleFillIsDropped)
{
    serve(QStringLiteral("feed-four-zones.json"));
    c->refresh();
    // Cards only: the headers' expiry texts count down as time moves.
    const std::vector<Lines> inPlace { cards(c->alerts()), cards(c->storms()), cards(c->groups()) };
    ASSERT_FALSE(inPlace[0].empty());

    // Every feed goes to the background: decoded, then built, with "loading" shown meanwhile.
    lantern::test::ManualWork work;
    c->setBackgroundWork(&work, 1);
    // Past the three-minute cache time, so the refresh fetches and does not re-show.
    time.advance(4 * kMinute);
    c->refresh();
    EXPECT_TRUE(c->busy());
    EXPECT_EQ(c->statusPhase().toStdString(), "loading");
    EXPECT_EQ(c->alerts().count(), 0);
    // Two jobs, decode and then build: the second is queued by the first, and runAll() works
    // through both.
    EXPECT_EQ(work.runAll(), 2);
    EXPECT_FALSE(c->busy());
    EXPECT_EQ((std::vector<Lines> { cards(c->alerts()), cards(c->storms()), cards(c->groups()) }), inPlace);
    EXPECT_EQ(headers(c->alerts()).size(), 4u);
    EXPECT_EQ(c->statusText().toStdString(), "Last update: 10:04:00");

    // A fill shown at once supersedes one still in the background.
    c->show(
        oneZoneFeed("Stonewood", { mission("Ride the Lightning", "MiniBossCategory", 5, "Gold x 1", "vBucks x 50") }),
        false);
    EXPECT_TRUE(c->busy());
    // Fills the lists within the call even though background work is set, and ends the busy state
    // while the older job is still queued.
    EXPECT_TRUE(c->Processjson(fixture(QStringLiteral("missions/feed-four-zones.json")), false));
    EXPECT_FALSE(c->busy());
    // The older job does run, but its result is thrown away; otherwise the alerts would now hold
    // the single vBucks card.
    work.runAll();
    EXPECT_EQ(cards(c->alerts()), inPlace[0]);

    // A large feed that does not decode shows its error once the worker has read it.
    c->show(QByteArray("<html>502</html>"), false);
    // One job, not two: a feed that cannot be decoded has nothing to build.
    EXPECT_EQ(work.runAll(), 1);
    EXPECT_TRUE(c->statusText().startsWith(QStringLiteral("ERROR: "))) << c->statusText().toStdString();
    EXPECT_FALSE(c->busy());
}

TEST_F(QELControllerTest, GroupMissionsWithoutAlertsIgnoreTheMissionRewardToggles)
{
    for (const QString& key : c->groupFilter().toggles()->keys()) {
        // Zone toggles stay on, as a zone switched off would show only its header and hide what is
        // tested here. All other group toggles go to 0, written after wiring but before the first
        // fill, which reads them.
        if (!key.startsWith(QLatin1String("GROUP_FILTERZONE"))) {
            prefs->setInt(key, 0);
        }
    }
    net.respond(kFeed,
        oneZoneFeed("Stonewood",
            { mission("Hold the Beacon (group)", "GroupCategory", 7, "Hero XP x 10", "Hero XP x 20"),
                mission("Chart the Fjord (group)", "GroupCategory", 9, "Gold x 10", "Hero XP x 20") },
            { mission("Clear the Hollows (group)", "GroupCategory", 4, "Hero XP x 150", "") }));
    c->refresh();
    // The first is hidden by both its tests, the second passes on its mission rewards.
    EXPECT_EQ(lines(c->groups()),
        Lines({ "Stonewood (Expires in 2 hours, 0 minutes)", "card Hero XP x 150 | 4",
            "card2 Gold x 10 | Hero XP x 20 | 9" }));
    // The one-line card counts 1 and the two-line card 2.
    EXPECT_EQ(c->groupMissions(), 3);
}

TEST_F(QELControllerTest, AWronglyTypedMemberOfOneMissionKeepsEveryOtherMission)
{
    auto wrongType = mission("Clear the Hollows", "MiniBossCategory", 30, "", "Storm Shard x 12");
    wrongType["missionType"] = 12;
    auto wrongLevel = mission("Chart the Fjord", "MiniBossCategory", 40, "", "Storm Shard x 14");
    // A number written as text is not converted: the level is treated as absent, so "40" does not
    // become 40.
    wrongLevel["powerLevel"] = "40";
    net.respond(kFeed,
        oneZoneFeed("Twine Peaks",
            { mission("Hold the Beacon", "MiniBossCategory", 70, "", "Storm Shard x 10"), wrongType, wrongLevel }));
    c->refresh();
    EXPECT_EQ(c->statusText().toStdString(), "Last update: 10:00:00");
    EXPECT_EQ(c->totalAlerts(), 3);
    // The mission without its level sorts first (level 0, shown as "--"); the one without a type
    // still shows.
    EXPECT_EQ(lines(c->alerts()),
        Lines({ "Twine Peaks (Expires in 2 hours, 0 minutes)", "card Storm Shard x 14 | --",
            "card Storm Shard x 12 | 30", "card Storm Shard x 10 | 70" }));
    // The paths count from 0 in the feed's order, not in the order shown: specialMissions[2] is
    // the card that sorts first.
    EXPECT_TRUE(
        log.has(QStringLiteral("mission feed: ignored 2 member(s) of the wrong type: "
                               "/zones[0]/specialMissions[1]/missionType, /zones[0]/specialMissions[2]/powerLevel")))
        << log.texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(QELControllerTest, AZoneWhoseAlertsAreAllFilteredKeepsItsHeader)
{
    prefs->setInt(QStringLiteral("FILTER_REWARD_SHARDS"), 0);
    net.respond(kFeed,
        oneZoneFeed("Twine Peaks", { mission("Clear the Hollows", "MiniBossCategory", 70, "", "Storm Shard x 12") }));
    c->refresh();
    // Filtering by reward leaves the plain header with its expiry. "hidden due to filter." is kept
    // for a zone that is switched off, "Data Unavailable" for one with nothing to show.
    EXPECT_EQ(lines(c->alerts()), Lines({ "Twine Peaks (Expires in 2 hours, 0 minutes)" }));
    EXPECT_EQ(c->totalAlerts(), 0);
}

TEST_F(QELControllerTest, ExpiryTextsDropWholeDaysAndCountDownPastZero)
{
    // Read once; virtual time stands still during the test, so every offset below is exact when
    // the text is made.
    const QDateTime now = time.now();
    const struct {
        QString expires;
        // Starts with a space because the text is joined directly to the zone's name in a header.
        const char* text;
    } cases[] = {
        { now.addSecs(2 * 3600 + 5 * 60).toString(Qt::ISODate), " (Expires in 2 hours, 5 minutes)" },
        { now.addSecs(45 * 60).toString(Qt::ISODate), " (Expires in 45 minutes)" },
        { now.addSecs(26 * 3600 + 10 * 60).toString(Qt::ISODate), " (Expires in 2 hours, 10 minutes)" },
        { now.addSecs(-3 * 60).toString(Qt::ISODate), " (Expires in -3 minutes)" },
        { now.addSecs(59).toString(Qt::ISODate), " (Expires in 0 minutes)" },
        // The feed's own form: UTC with a "Z", read in local time.
        { now.toUTC().addSecs(3 * 3600 + 20 * 60).toString(Qt::ISODate), " (Expires in 3 hours, 20 minutes)" },
        { QStringLiteral("next Tuesday"), " (Expiry unknown)" },
    };
    for (const auto& c2 : cases) {
        MissionData m;
        m.expires = c2.expires;
        // Parts of a minute are dropped, so 59 seconds gives 0 minutes, and whole days too, so 26
        // hours 10 minutes reads as 2 hours, 10 minutes. A date that cannot be parsed gives a text
        // of its own, not a number.
        EXPECT_EQ(c->getExpireText(m), QString::fromLatin1(c2.text)) << c2.expires.toStdString();
    }
}

TEST_F(QELControllerTest, RefreshGuardRefusesThreeTimesWhileARequestHangsAndDropsTheStaleAnswer)
{
    // The request stays open until release(), which keeps the controller busy and brings the guard
    // into play.
    net.hang(kFeed);
    c->refresh();
    EXPECT_TRUE(c->busy());
    for (int i = 0; i < 3; ++i) {
        c->refresh();
        EXPECT_EQ(c->statusText().toStdString(), "Already trying to refresh in background...");
    }
    EXPECT_EQ(feedRequests(), 1);
    // The fifth call in all: one sent, three refused, and this one gives up on the hanging request
    // and sends a new one.
    c->refresh();
    EXPECT_EQ(feedRequests(), 2);
    EXPECT_EQ(c->statusText().toStdString(), "Refreshing Data...");

    // The first request was replaced: its late answer does not fill the lists.
    const HttpResponse good { fixture(QStringLiteral("missions/feed-four-zones.json")), {}, 200 };
    // Held requests are answered oldest first, so this is the replaced one. The controller stays
    // busy because the second is still open.
    ASSERT_TRUE(net.release(kFeed, good));
    EXPECT_EQ(c->alerts().count(), 0);
    EXPECT_TRUE(c->busy());
    ASSERT_TRUE(net.release(kFeed, good));
    EXPECT_EQ(c->alerts().count(), 11);
    EXPECT_FALSE(c->busy());
}

TEST_F(QELControllerTest, StatusLinesAreCutTo150Characters)
{
    c->setLogText(QString(150, QLatin1Char('a')));
    EXPECT_EQ(c->statusText().size(), 150);
    // One character over the limit: the last is cut off and nothing is added to mark the cut.
    c->setLogText(QString(151, QLatin1Char('b')));
    EXPECT_EQ(c->statusText(), QString(150, QLatin1Char('b')));

    // The prefix "ERROR: Server down | " takes 21 characters, so of the 400 in the body 129
    // remain.
    net.fail(kFeed, QStringLiteral("Server down"), QByteArray(400, 'x'));
    // The feed's failure sends a request to the backup at once. Holding it open keeps its outcome
    // from replacing the status line under test.
    net.hang(kBackup);
    c->refresh();
    EXPECT_EQ(c->statusText().size(), 150);
    EXPECT_TRUE(c->statusText().startsWith(QStringLiteral("ERROR: Server down | xxx")));
    EXPECT_TRUE(c->statusIsError());
    EXPECT_TRUE(log.has(QStringLiteral("Using backup...")));
}

TEST_F(QELControllerTest, AMalformedFeedShowsAnErrorAndTheNextRefreshFetchesAtOnce)
{
    // Two ways to be unreadable: JSON that breaks off, and well-formed JSON whose top level is a
    // list where an object with "zones" is expected.
    for (const QByteArray& body : { fixture(QStringLiteral("missions/feed-truncated.json")),
             QByteArray(R"([{"zoneName": "Stonewood", "specialMissions": []}])") }) {
        net.respond(kFeed, body);
        c->refresh();
        EXPECT_TRUE(c->statusText().startsWith(QStringLiteral("ERROR: "))) << c->statusText().toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("Unable to read the mission feed: ")));
        EXPECT_EQ(c->alerts().count(), 0);
        EXPECT_FALSE(c->busy());
    }
    const int before = feedRequests();
    serve(QStringLiteral("feed-four-zones.json"));
    // Time has not moved since the errors, so neither the cache time nor the refresh guard holds
    // this request back.
    c->refresh();
    EXPECT_EQ(feedRequests(), before + 1);
    EXPECT_EQ(c->statusText().toStdString(), "Last update: 10:00:00");
}

TEST_F(QELControllerTest, TheOverrideAddressServesPrimaryAndBackupAlike)
{
    const QString override = QStringLiteral("https://override.test/feed.json");
    prefs->setString(QStringLiteral("ALERTS_OVERRIDE_URL"), override);
    // The first request to the address fails and the next gets the good answer. Two requests there
    // and none to the usual addresses show that the backup try used the override as well.
    net.failOnce(override, QStringLiteral("Busy"));
    net.respond(override, fixture(QStringLiteral("missions/feed-four-zones.json")));
    c->refresh();
    EXPECT_EQ(http.count(override), 2);
    EXPECT_EQ(feedRequests() + backupRequests(), 0);
    EXPECT_EQ(c->alerts().count(), 11);
}

TEST_F(QELControllerTest, TheBackupIsRetriedWithAGrowingDelayUntilItAnswers)
{
    net.fail(kFeed, QStringLiteral("Host unreachable"));
    net.fail(kBackup, QStringLiteral("Service unavailable"), "busy", 503);
    c->refresh();
    EXPECT_EQ(feedRequests(), 1);
    EXPECT_EQ(backupRequests(), 1) << "the backup is asked at once, and once";
    // The backup's failure replaces the feed's "Host unreachable"; the reply body follows the bar.
    EXPECT_EQ(c->statusText().toStdString(), "ERROR: Service unavailable | busy");
    EXPECT_EQ(c->retryText().toStdString(), "Backup unavailable. Next try in 2 s (at 10:00:02)");
    EXPECT_FALSE(c->busy()) << "nothing is in flight while waiting";

    // The delay doubles from 2 s to 256 s and then stays at 300 s, where doubling would give 512.
    const int delays[] = { 2000, 4000, 8000, 16000, 32000, 64000, 128000, 256000, 300000, 300000 };
    int expected = 1;
    for (int delay : delays) {
        // Stopping one millisecond short and then adding it pins each retry to its exact time.
        time.advance(delay - 1);
        EXPECT_EQ(backupRequests(), expected) << "before " << delay;
        time.advance(1);
        EXPECT_EQ(backupRequests(), ++expected) << "at " << delay;
    }
    // The delays add up to 1110 s, so the clock reads 10:18:30 and the text names 10:23:30. From
    // here the wait is given in minutes, not seconds.
    EXPECT_EQ(c->retryText(),
        QStringLiteral("Backup unavailable. Next try in 5 min (at %1)")
            .arg(time.now().addSecs(300).toString(QStringLiteral("H:mm:ss"))));
    EXPECT_EQ(feedRequests(), 1) << "retries go to the backup";

    net.respond(kBackup, fixture(QStringLiteral("missions/feed-four-zones.json")));
    time.advance(300000);
    EXPECT_EQ(c->alerts().count(), 11);
    EXPECT_TRUE(c->retryText().isEmpty());
    EXPECT_TRUE(c->statusText().startsWith(QStringLiteral("Last update: ")));
    // An hour is twelve times the longest delay, so a retry still scheduled after the success
    // would show up in the count.
    time.advance(3600 * 1000);
    EXPECT_EQ(backupRequests(), expected + 1);
}

TEST_F(QELControllerTest, AFreshRefreshEndsTheRetryLoop)
{
    net.fail(kFeed, QStringLiteral("Host unreachable"));
    net.fail(kBackup, QStringLiteral("Service unavailable"));
    c->refresh();
    // One advance fires both retries due in it, at 2 s and 6 s; with the immediate try that makes
    // three. The next would come at 14 s.
    time.advance(2000 + 4000);
    ASSERT_EQ(backupRequests(), 3);

    serve(QStringLiteral("feed-four-zones.json"));
    c->refresh(); // while the loop waits: goes through at once
    EXPECT_EQ(feedRequests(), 2);
    EXPECT_EQ(c->alerts().count(), 11);
    time.advance(3600 * 1000);
    EXPECT_EQ(backupRequests(), 3);
    EXPECT_TRUE(c->retryText().isEmpty());
}

TEST_F(QELControllerTest, RetriesStopOnceThePanelHasBeenClosedForTenMinutes)
{
    net.fail(kFeed, QStringLiteral("Host unreachable"));
    net.fail(kBackup, QStringLiteral("Service unavailable"));
    c->refreshAndOpen();
    // Closing starts the ten minutes but does not stop the retries itself: the loop looks at the
    // panel when it wakes.
    panel()->close();
    time.advance(60 * kMinute);
    // Tries at 0, 2, 6, 14, 30, 62, 126, 254 and 510 s; the wake at 810 s finds the panel closed
    // for over ten minutes.
    EXPECT_EQ(backupRequests(), 9);
    EXPECT_EQ(c->retryText().toStdString(), "Stopped retrying. Refresh to try again.");
    EXPECT_FALSE(c->busy());
    // No timer is left behind, so the stopped loop cannot start again by itself.
    EXPECT_EQ(time.pending(), 0u);

    // Opening again an hour later starts over.
    serve(QStringLiteral("feed-four-zones.json"));
    c->refreshAndOpen();
    EXPECT_EQ(c->alerts().count(), 11);
}

TEST_F(QELControllerTest, DailyLlamaFillsItsLabelsAndKeepsRefreshingTextOnError)
{
    serve(QStringLiteral("feed-four-zones.json"));
    c->refresh();
    const auto llamaRequest = std::find_if(
        http.requests().begin(), http.requests().end(), [](const auto& r) { return r.path() == kLlama; });
    ASSERT_NE(llamaRequest, http.requests().end());
    // The stamp must equal the clock's ticks exactly, which works because virtual time has not
    // moved since the request.
    EXPECT_EQ(llamaRequest->url, kLlama + QStringLiteral("?tick=") + QString::number(Clock::ticksOf(time.now())));
    EXPECT_EQ(c->llamaTitle().toStdString(), "Daily Llama - Lantern Supply Llama");
    EXPECT_EQ(c->llamaDescription().toStdString(), "Four items, one of them Rare or better.");
    EXPECT_EQ(c->llamaPrice().toStdString(), "50 V-Bucks");
    EXPECT_EQ(c->llamaLimit().toStdString(), "Limit: 5");
    EXPECT_EQ(c->llamaExpiry().toStdString(), "2026-12-24T00:00:00Z");

    net.fail(kLlama, QStringLiteral("Timed out"), "gateway");
    // With the feed held open, its result cannot overwrite the llama's error in the shared status
    // line.
    net.hang(kFeed);
    time.advance(4 * kMinute);
    c->refresh();
    EXPECT_EQ(c->llamaTitle().toStdString(), "Refreshing Data...");
    EXPECT_EQ(c->llamaDescription().toStdString(), "Refreshing Data...");
    // The expiry has no placeholder text: it is emptied when the refresh begins, and the error
    // leaves it so.
    EXPECT_TRUE(c->llamaExpiry().isEmpty());
    EXPECT_EQ(c->statusText().toStdString(), "ERROR: Timed out | gateway");
}

TEST_F(QELControllerTest, HelpLinkAndCaption)
{
    c->help();
    EXPECT_EQ(app->shell().infoDialog().title().toStdString(), "Mission Help");
    EXPECT_TRUE(
        app->shell().infoDialog().text().startsWith(QStringLiteral("You may view all the alerts, storm and group")));
    EXPECT_TRUE(app->shell().infoDialog().text().endsWith(
        QStringLiteral("This feature requires an active internet connection.")));

    // With no caption or address stored, start() uses the built-in caption, and openLink() then
    // opens nothing.
    c->start();
    EXPECT_EQ(c->missionText().toStdString(), "Mission data from our servers");
    c->openLink();
    EXPECT_TRUE(device.openedUrls.isEmpty());

    prefs->setString(QStringLiteral("STW_MISSION_URL"), QStringLiteral("https://missions.test/about"));
    prefs->setString(QStringLiteral("STW_MISSION_TEXT"), QStringLiteral("Missions by the Lantern crew"));
    // Run again so that the caption is taken from the values just stored.
    c->start();
    EXPECT_EQ(c->missionText().toStdString(), "Missions by the Lantern crew");
    c->openLink();
    // Joining the list checks the count too: exactly one address was opened, and the earlier call
    // added none.
    EXPECT_EQ(device.openedUrls.join(QLatin1Char(' ')).toStdString(), "https://missions.test/about");
}
