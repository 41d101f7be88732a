// The statistics views against the local statistics service on loopback, with the real HTTP
// client and scheduler: fresh, stale and unknown players, the leaderboard, a PvE profile whose
// research goes into the alarm; and the alarm itself across a restart of the app.
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "platform/Clock.h"
#include "platform/QtHttpClient.h"
#include "platform/Scheduler.h"
#include "pvp/stats/LeaderboardEntryScript.h"
#include "pvp/stats/QELLeaderboardScript.h"
#include "pvp/stats/QELPvESearchScript.h"
#include "pvp/stats/QELPvPCompareScript.h"
#include "pvp/stats/QELPvPSearchScript.h"
#include "pvp/stats/StWStatsRowPrefab.h"
#include "root/Ui.h"
#include "root/Wiring.h"
#include "services/notifications/NotificationControlScript.h"
#include "services/notifications/ResearchAlarmScript.h"
#include "support/QmlWarnings.h"
#include "support/ScriptedNotifications.h"
#include "support/Spin.h"
#include "support/TestEnv.h"

#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSize>
#include <memory>

using namespace lantern;
using lantern::test::LanternTest;
using lantern::test::spinUntil;

#ifdef LANTERN_HAS_CONTENT_SERVER
#include "ContentServer.h"

namespace cs = lantern::contentserver;

// Each test gets its own server, HTTP client and app, built in that order and taken down in
// reverse. Time is real here, so tests wait by turning the event loop until a condition holds or a
// timeout ends the wait.
class StatsIntegrationTest : public LanternTest {
protected:
    StatsIntegrationTest()
    {
        // The address is read from the started server and stored in the settings before the app is
        // built, so the app finds the loopback service there from its first request on.
        cs::ContentServerOptions options;
        options.contentRoot = LANTERN_CONTENT_DIR;
        server = std::make_unique<cs::ContentServer>(options);
        server->start();
        settings.setServerBase(QString::fromStdString(server->baseUrl()));
        // Requests time out after 10 seconds, and a response may have at most 32 * 1024 * 1024 =
        // 33,554,432 bytes.
        realHttp = std::make_unique<QtHttpClient>(10000, 32 * 1024 * 1024);
        app = std::make_unique<App>(
            Services { clock, scheduler, *realHttp, *prefs, *files, settings, device, firebase }, pushServices());
        wired = std::make_unique<Wired>(wireAll(*app));
    }
    // `app` belongs to the base class, so left alone it would outlive the clock, scheduler and
    // client declared here, which it was given. The explicit resets turn that round: QML engine
    // first, then the wired scripts, then the app they were wired to. In tests that load no UI,
    // `engine` is empty and its reset does nothing.
    ~StatsIntegrationTest() override
    {
        engine.reset();
        wired.reset();
        app.reset();
        realHttp.reset(); // closes its kept-alive connections before the server stops
        server->stop();
    }

    [[nodiscard]] QELPvPSearchScript& search() const { return wired->stats.search; }
    [[nodiscard]] QELPvESearchScript& pve() const { return wired->stats.pve; }

    /// Searches `name` and waits until the search has ended (stale re-asks included).
    void searchPvP(const QString& name, int timeoutMs = 10000)
    {
        search().setInputText(name);
        search().searchProfile();
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
        // checks. The view also becomes visible after an error, so callers have to check the
        // status or phase to know how the search ended.
        ASSERT_TRUE(spinUntil([this] { return search().searchVisible(); }, timeoutMs))
            << search().statusText().toStdString();
    }

    SystemClock clock;
    QtScheduler scheduler;
    std::unique_ptr<cs::ContentServer> server;
    std::unique_ptr<QtHttpClient> realHttp;
    std::unique_ptr<Wired> wired;
    std::unique_ptr<QQmlApplicationEngine> engine;
};

TEST_F(StatsIntegrationTest, AFreshPlayerShowsStatsAndBecomesPlayerOneOfTheComparison)
{
    searchPvP(QStringLiteral("Skald of Ember"));
    EXPECT_EQ(search().statusText(), QStringLiteral("Profile Loaded: Skald of Ember"));
    EXPECT_EQ(search().phase(), QStringLiteral("ready"));
    EXPECT_TRUE(search().statsVisible());
    EXPECT_FALSE(search().stats().wins().isEmpty());
    EXPECT_GT(search().stats().rows().count(), 0);
    EXPECT_FALSE(search().loadedAt().isEmpty());
    // The test sets nothing on the comparison: the name got there through the search alone.
    EXPECT_EQ(wired->stats.compare.name1(), QStringLiteral("Skald of Ember"));
}

TEST_F(StatsIntegrationTest, AStalePlayerIsAskedAgainUntilTheServiceHasFreshData)
{
    // The panel is open: stale answers are asked again only while it is.
    app->shell().registry().openByName(QStringLiteral("stats"));
    // By the time the search has ended, the retrying phase is over, so the phases are recorded as
    // they change. Repeats in a row are dropped: retrying, retrying, ready is kept as retrying,
    // ready.
    QStringList phases;
    QObject::connect(&search(), &ProfileSearchScript::phaseChanged, [&] {
        if (phases.isEmpty() || phases.back() != search().phase()) {
            phases << search().phase();
        }
    });
    searchPvP(QStringLiteral("Stale Sigrid"));
    EXPECT_EQ(search().statusText(), QStringLiteral("Profile Loaded: Stale Sigrid"));
    EXPECT_TRUE(phases.contains(QStringLiteral("retrying"))) << phases.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(search().phase(), QStringLiteral("ready"));
}

TEST_F(StatsIntegrationTest, TheServicesErrorsReachTheStatusAsPlainText)
{
    // The tags in the name must come back letter for letter in the status, neither stripped nor
    // escaped.
    searchPvP(QStringLiteral("Nobody <b>Here</b>"));
    EXPECT_EQ(search().statusText(), QStringLiteral("Error: No player named \"Nobody <b>Here</b>\" was found."));
    EXPECT_EQ(search().phase(), QStringLiteral("error"));
    EXPECT_FALSE(search().statsVisible());

    // The same search object is used again right after an error, so this also shows that a failed
    // search does not block the next one.
    searchPvP(QStringLiteral("Private Pål"));
    EXPECT_EQ(search().statusText(), QStringLiteral("Error: This player's statistics are private."));
}

TEST_F(StatsIntegrationTest, TheLeaderboardShowsFiftyPlayersAndARowOpensTheirStats)
{
    QELLeaderboardScript& board = wired->stats.leaderboard;
    board.loadAndShow();
    // Both conditions are needed: not being busy says nothing about success. A load that ends
    // without data runs into the timeout, and the status text is printed.
    ASSERT_TRUE(spinUntil([&] { return !board.busy() && board.hasData(); }, 10000)) << board.statusText().toStdString();
    EXPECT_EQ(board.phase(), QStringLiteral("ready"));
    // This has to be an ASSERT, because the first row is dereferenced next.
    ASSERT_EQ(board.rows().count(), QELLeaderboardScript::kMaxRows);
    EXPECT_EQ(board.row(0)->position(), QStringLiteral("1"));
    EXPECT_NE(board.row(0)->name(), QStringLiteral("Case Decoy"));

    // The click on the row starts the player search by itself. The wait asks for visible stats as
    // well, because `searchVisible()` alone is also true after a failed search.
    board.row(0)->moreClicked();
    ASSERT_TRUE(spinUntil([&] { return search().searchVisible() && search().statsVisible(); }, 10000))
        << search().statusText().toStdString();
    EXPECT_EQ(search().lastSearch(), board.row(0)->name());
}

TEST_F(StatsIntegrationTest, AProfilesUncollectedResearchFillsTheAlarm)
{
    pve().setInputText(QStringLiteral("Skald of Ember"));
    pve().searchProfile();
    ASSERT_TRUE(spinUntil([&] { return pve().searchVisible(); }, 10000)) << pve().statusText().toStdString();
    EXPECT_EQ(pve().statusText(), QStringLiteral("Profile Loaded: Skald of Ember"));
    // The wait above ends on success and on failure alike; a visible profile is what proves that
    // there are rows to read.
    ASSERT_TRUE(pve().profileVisible());
    QStringList titles;
    for (int i = 0; i < pve().rows().count(); ++i) {
        titles << qobject_cast<StWStatsRowPrefab*>(pve().rows().at(i))->title();
    }
    EXPECT_TRUE(titles.contains(QLatin1String(QELPvESearchScript::kUncollectedResearchTitle)))
        << titles.join(QStringLiteral(", ")).toStdString();
    // Without this check, the comparison with the alarm's text below would also pass with two
    // empty strings.
    ASSERT_FALSE(pve().uncollectedResearch().isEmpty());

    // One call has two effects, both checked here: it copies the uncollected amount into the
    // alarm's input and opens the alarm's panel.
    pve().openResearchAlarm();
    ResearchAlarmScript& alarm = wired->researchAlarm.alarm;
    EXPECT_EQ(alarm.uncollectedText(), pve().uncollectedResearch());
    for (const PanelRegistry::Entry& entry : app->shell().registry().entries()) {
        if (entry.name == QLatin1String("research")) {
            EXPECT_TRUE(entry.panel->isOpen());
        }
    }
}

TEST_F(StatsIntegrationTest, ThePanelsShowTheServicesAnswersOffscreen)
{
    // Made before the UI is loaded, so that warnings raised while the QML loads are caught too.
    lantern::test::QmlWarnings warnings;
    // No update prompt over the panels.
    prefs->setInt(QStringLiteral("NEVER_SHOW_UPDATE"), 1);
    engine = loadUi(*app);
    ASSERT_FALSE(engine->rootObjects().isEmpty()) << warnings.text().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
    ASSERT_NE(window, nullptr);
    app->shell().loading().start();
    ASSERT_TRUE(spinUntil([&] { return app->shell().mainScreenHasStarted(); }));

    searchPvP(QStringLiteral("Skald of Ember"));
    EXPECT_TRUE(search().statsVisible());
    // The server's welcome message, once the update check has shown it.
    spinUntil([&] { return app->shell().importantMessage().panel()->isOpen(); }, 3000);
    app->shell().importantMessage().dismiss();
    QELPvPCompareScript& compare = wired->stats.compare;
    // Only the second name is set, because the search for the first player has already filled in
    // the first.
    compare.setName2(QStringLiteral("Åsa Stormbringer"));
    compare.searchProfile(false);
    ASSERT_TRUE(spinUntil([&] { return compare.phase() == QLatin1String("ready"); }, 10000))
        << compare.statusText().toStdString();
    EXPECT_GT(compare.cards().count(), 0);
    pve().setInputText(QStringLiteral("Skald of Ember"));
    pve().searchProfile();
    ASSERT_TRUE(spinUntil([&] { return pve().profileVisible(); }, 10000)) << pve().statusText().toStdString();
    wired->stats.leaderboard.loadAndShow();
    ASSERT_TRUE(spinUntil([&] { return wired->stats.leaderboard.phase() == QLatin1String("ready"); }, 10000));

    // Each panel with the answers in it, on a phone, in landscape and on a tablet; with
    // LANTERN_STATS_SHOTS set to a folder, each is also saved there to be looked at.
    const QString shots = qEnvironmentVariable("LANTERN_STATS_SHOTS");
    // All answers are loaded by now, so the loop only opens and resizes: five panels at three
    // sizes give fifteen views.
    for (const char* name : { "stats", "compare", "leaderboard", "profile", "research" }) {
        for (const PanelRegistry::Entry& entry : app->shell().registry().entries()) {
            entry.panel->close();
        }
        // The condition is never true, so this is a plain wait of 400 ms during which the event
        // loop runs and the closing panels can finish.
        spinUntil([] { return false; }, 400);
        ASSERT_TRUE(app->shell().registry().openByName(QLatin1String(name)));
        for (const QSize size : { QSize(360, 640), QSize(800, 450), QSize(1200, 1600) }) {
            window->resize(size);
            // Let the slide-in end and the bindings settle before looking.
            spinUntil([] { return false; }, 600);
            if (!shots.isEmpty()) {
                // For the first panel and size, the file is called stats-360x640.png in the given
                // folder.
                window->grabWindow().save(QStringLiteral("%1/%2-%3x%4.png")
                                              .arg(shots, QLatin1String(name))
                                              .arg(size.width())
                                              .arg(size.height()));
            }
        }
    }
    // The engine goes before the warnings are read, so those raised while the QML is torn down
    // count as well.
    engine.reset();
    EXPECT_TRUE(warnings.problems().isEmpty()) << warnings.text().toStdString();
}

#endif

/// The alarm on the desktop's notification service, on virtual time with a recording presenter.
class ResearchAlarmRestartTest : public LanternTest {
protected:
    // Starts the app, or restarts it when called again. The old scripts must go first, because
    // assigning to `app` destroys the old app they were wired to. The presenter is a member of the
    // fixture, so its record runs on across a restart.
    void start()
    {
        wired.reset();
        app = std::make_unique<App>(services(), pushServices());
        app->setNotificationPresenter(&presenter);
        wired = std::make_unique<Wired>(wireAll(*app));
    }
    // Without these resets the base class would destroy the app only after the presenter, to which
    // the app holds a pointer.
    ~ResearchAlarmRestartTest() override
    {
        wired.reset();
        app.reset();
    }

    lantern::test::RecordingPresenter presenter;
    std::unique_ptr<Wired> wired;
};

TEST_F(ResearchAlarmRestartTest, AScheduledAlarmIsShownOnTheDesktopAndSurvivesARestart)
{
    start();
    ResearchAlarmScript* alarm = &wired->researchAlarm.alarm;
    // With 100 an hour, a limit of 500 and 300 waiting, the room left is 500 - 300 = 200, which
    // fills in 200 / 100 = 2 hours. That is why the test moves time by one hour twice.
    alarm->setGenerationText(QStringLiteral("100"));
    alarm->setLimitText(QStringLiteral("500"));
    alarm->setUncollectedText(QStringLiteral("300"));
    alarm->setOffsetText(QStringLiteral("0"));
    alarm->inputChanged();
    ASSERT_TRUE(alarm->canSchedule()) << alarm->resultText().toStdString();
    alarm->scheduleNotif();
    // Kept as a copy, since the restart destroys the script it came from.
    const QString pending = alarm->pendingText();
    EXPECT_TRUE(pending.startsWith(QStringLiteral("An alarm is set for "))) << pending.toStdString();

    // The app ends an hour in and starts again: the alarm is still pending and still shown.
    time.advance(3600 * 1000);
    start();
    // The old pointer dangles after `start()`, so the script is fetched again from the new wiring.
    alarm = &wired->researchAlarm.alarm;
    EXPECT_EQ(alarm->pendingText(), pending);
    EXPECT_TRUE(presenter.shown.isEmpty());
    // The second hour reaches the due time. The alarm must be shown exactly once, by the restarted
    // app, and is then no longer pending.
    time.advance(3600 * 1000);
    ASSERT_EQ(presenter.shown.size(), 1);
    EXPECT_EQ(presenter.shown.front().title, QLatin1String(NotificationControlScript::kTitle));
    EXPECT_EQ(alarm->pendingText(), QStringLiteral("No alarm is set."));
}
