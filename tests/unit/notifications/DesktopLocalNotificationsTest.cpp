// The desktop's local notifications: waiting on virtual time, replacing, surviving restarts,
// moments that passed while the app was closed, and no notification service at all.
#include "platform/DesktopLocalNotifications.h"

#include "platform/PrefStore.h"
#include "support/ScriptedNotifications.h"
#include "support/TestEnv.h"

using namespace lantern;

namespace {

// Runs the desktop's local notifications on a virtual clock, with a recording presenter in place
// of the real desktop. The fixture plays the app around them: the preference store outlives each
// run, restart() builds a new run on it, and inFront is read through a callback whenever the code
// asks. The tests schedule, advance the clock and then compare what was shown, what is still
// pending and which signals arrived. Those records carry on across a restart.
class DesktopLocalNotificationsTest : public lantern::test::LanternTest {
protected:
    // The first run goes through restart() too, so it gets the same signal connections as later
    // ones.
    DesktopLocalNotificationsTest() { restart(); }

    /// A new run of the app on the same preference store.
    void restart()
    {
        // The old run has to be gone before the new one is built. Assignment alone would destroy
        // it only after the new object was constructed, and for a moment two runs would share one
        // store and presenter.
        local.reset();
        local = std::make_unique<DesktopLocalNotifications>(*prefs, time, time, &presenter, [this] { return inFront; });
        // The connections end with the object that sends the signals, so they are made again for
        // the new one. They come after construction, so a signal sent from inside the constructor
        // would not be recorded.
        QObject::connect(local.get(), &LocalNotifications::opened, [this](const QString& action, bool front) {
            opened << action + (front ? QStringLiteral("|front") : QStringLiteral("|back"));
        });
        QObject::connect(local.get(), &LocalNotifications::pendingChanged, [this] { ++pendingChanges; });
    }

    // Takes seconds, while time.advance() takes milliseconds: alarmIn(5) falls due after
    // advance(5000). The due moment is fixed from the virtual clock at the time of this call.
    LocalNotification alarmIn(qint64 seconds, const char* title = "Due")
    {
        return { QString::fromLatin1(title), QStringLiteral("Body"), QStringLiteral("notification.category.first"),
            time.now().addSecs(seconds) };
    }

    // Declared before local, so it is destroyed after the object that holds its address.
    lantern::test::RecordingPresenter presenter;
    std::unique_ptr<DesktopLocalNotifications> local;
    bool inFront = false;
    QStringList opened;
    int pendingChanges = 0;
};

TEST_F(DesktopLocalNotificationsTest, ShowsANotificationWhenItFallsDue)
{
    local->schedule(alarmIn(3 * 3600));
    EXPECT_EQ(pendingChanges, 1);
    // Stops one millisecond short of the three hours, so the next single step shows that the
    // notification comes exactly on time and not early.
    time.advance(3 * 3600 * 1000 - 1);
    EXPECT_TRUE(presenter.shown.isEmpty());
    time.advance(1);
    EXPECT_EQ(pendingChanges, 2); // shown, so no longer pending
    ASSERT_EQ(presenter.shown.size(), 1);
    EXPECT_EQ(presenter.shown.front().title, QStringLiteral("Due"));
    EXPECT_TRUE(local->pending().isEmpty());
    // Once nothing is pending the key itself is removed; no empty list stays behind in the store.
    EXPECT_FALSE(prefs->hasKey(QLatin1String(DesktopLocalNotifications::kPendingKey)));
    EXPECT_TRUE(opened.isEmpty()); // the app was in the background
}

TEST_F(DesktopLocalNotificationsTest, WaitsBeyondTheLongestSingleTimer)
{
    // Forty days is longer than one timer can wait.
    local->schedule(alarmIn(40LL * 24 * 3600));
    // Forty days are 3,456,000,000 ms, more than the 2,147,483,647 a signed 32-bit interval can
    // hold, so the wait has to be made in stages. The LL suffix keeps this multiplication itself
    // from overflowing.
    time.advance(40LL * 24 * 3600 * 1000 - 1000);
    EXPECT_TRUE(presenter.shown.isEmpty());
    time.advance(1000);
    EXPECT_EQ(presenter.shown.size(), 1);
}

TEST_F(DesktopLocalNotificationsTest, CancellingAllLeavesNothingPending)
{
    local->schedule(alarmIn(60));
    local->cancelAll();
    time.advance(120 * 1000);
    EXPECT_TRUE(presenter.shown.isEmpty());
    EXPECT_TRUE(local->pending().isEmpty());
}

TEST_F(DesktopLocalNotificationsTest, APendingNotificationSurvivesARestart)
{
    local->schedule(alarmIn(2 * 3600));
    time.advance(3600 * 1000);
    restart();
    ASSERT_EQ(local->pending().size(), 1);
    // The stored due time is a fixed moment, not a remaining delay. Of the two hours one has
    // passed, so one is left; a restart that began the delay again would give two.
    EXPECT_EQ(local->pending().front().due, time.now().addSecs(3600));
    time.advance(3600 * 1000);
    EXPECT_EQ(presenter.shown.size(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("Re-armed 1 pending notification(s)")));
}

TEST_F(DesktopLocalNotificationsTest, OneThatFellDueWhileTheAppWasClosedShowsAtTheNextStart)
{
    local->schedule(alarmIn(600));
    // Leaves no object alive while the hour passes, so the notification can't be shown by the run
    // that scheduled it.
    local.reset(); // the app closes
    time.advance(3600 * 1000);
    restart();
    // Runs whatever is already due without moving the clock.
    time.advance(0);
    EXPECT_EQ(presenter.shown.size(), 1);
    EXPECT_TRUE(local->pending().isEmpty());
}

TEST_F(DesktopLocalNotificationsTest, SchedulingTwiceLeavesOnlyTheSecondAcrossARestart)
{
    // Cancelling with nothing pending does no harm, so cancel and schedule can be used as a pair
    // to replace a notification, the first time included.
    local->cancelAll();
    local->schedule(alarmIn(600, "First"));
    local->cancelAll();
    local->schedule(alarmIn(1200, "Second"));
    restart();
    ASSERT_EQ(local->pending().size(), 1);
    EXPECT_EQ(local->pending().front().title, QStringLiteral("Second"));
    // One hour covers both the 600 s and the 1200 s moment, so a first notification that had
    // survived would show up in the count.
    time.advance(3600 * 1000);
    ASSERT_EQ(presenter.shown.size(), 1);
    EXPECT_EQ(presenter.shown.front().title, QStringLiteral("Second"));
}

TEST_F(DesktopLocalNotificationsTest, WithoutANotificationServiceItSaysSo)
{
    presenter.serviceAvailable = false;
    local->initialize();
    EXPECT_TRUE(log.contains(QStringLiteral("No desktop notification service found")));
    // Set after the object was built, which works because the callback reads the flag at the
    // moment it is needed.
    inFront = true;
    local->schedule(alarmIn(5));
    time.advance(5000);
    EXPECT_TRUE(presenter.shown.isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("No desktop notification service: \"Due\" was not shown outside the app")));
    // The app in front still hears of it.
    EXPECT_EQ(opened, QStringList { QStringLiteral("|front") });
}

TEST_F(DesktopLocalNotificationsTest, AClickOnTheNotificationIsReportedAsOpened)
{
    // Nothing was scheduled here: a click is passed on with its action name, and whether the app
    // is in front is asked anew for each click.
    presenter.click(QStringLiteral("default"));
    inFront = true;
    presenter.click(QStringLiteral("default"));
    EXPECT_EQ(opened, (QStringList { QStringLiteral("default|back"), QStringLiteral("default|front") }));
}

TEST_F(DesktopLocalNotificationsTest, AnUnreadableStoreIsDropped)
{
    // This is valid JSON, but the due time is text where a number is needed. The entry is dropped
    // at the next start and the key goes with it, so the bad value isn't read again later.
    prefs->setString(QLatin1String(DesktopLocalNotifications::kPendingKey), QStringLiteral("[{\"dueMs\": \"soon\"}]"));
    restart();
    EXPECT_TRUE(local->pending().isEmpty());
    EXPECT_FALSE(prefs->hasKey(QLatin1String(DesktopLocalNotifications::kPendingKey)));
}

} // namespace
