/*
 * Drives the ad timer on virtual time, with a scripted ad service whose loads and outcomes happen
 * when a test asks for them. Tests seed the stored preferences, launch a controller, advance the
 * clock and compare the stored mark, the moment until which no ad is offered, with an expected
 * time. Preferences outlive a launch while the service and the controller are made anew, which is
 * how later launches are imitated. Preferences and the supported flag therefore have to be set
 * before the launch that should see them.
 */
#include "services/ads/AdControllerScript.h"

#include "data/UpdateLog.h"
#include "services/FirebaseControl.h"
#include "support/ScriptedAdService.h"
#include "support/TestEnv.h"

#include <memory>

using namespace lantern;
using lantern::test::LanternTest;
using lantern::test::ScriptedAdService;
using Result = AdService::ShowResult;

namespace {

// These are in seconds, the unit of addSecs(), while time.advance() takes milliseconds; that is
// why the tests multiply by 1000 when they move the clock.
constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

// A fixed locale keeps the mark's text the same whatever the locale of the machine that runs the
// tests.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);

} // namespace

class AdControllerTest : public LanternTest {
protected:
    AdControllerTest() { makeApp(); }

    /// A controller as it is made when the main screen starts, on launch number `launch` (the
    /// launch counter has already counted it).
    AdControllerScript& launch(int launch, const QLocale& locale = kUs)
    {
        // Each call replaces the service and the controller, so a reference returned by an earlier
        // launch must not be used after the next one. The preferences and the update log stay as
        // they were.
        prefs->setInt(QStringLiteral("RATE_LAUNCHES"), launch);
        ads = std::make_unique<ScriptedAdService>();
        ads->supported = supported;
        // The service begins uninitialized, so the game id and the "Ad Init? True" line that the
        // tests look for have to come from the controller's own start.
        ads->initialized = false;
        // The same virtual time fills both time parameters, so the timestamps and the waits of the
        // loop move together when a test advances it.
        controller
            = std::make_unique<AdControllerScript>(time, time, *prefs, settings, *ads, firebase, updateLog, locale);
        controller->start();
        return *controller;
    }

    /// A later launch whose mark lies `seconds` from now (negative: in the past).
    AdControllerScript& launchWithMark(qint64 seconds)
    {
        // With the flag at 0 this is not a first launch, and with a mark already stored start()
        // has no reason to set the six-minute one. Both must be written before launch() runs the
        // start.
        prefs->setInt(QStringLiteral("AFL"), 0);
        prefs->setString(QStringLiteral("adCooldownDT"), usMarkText(time.now().addSecs(seconds)));
        return launch(5);
    }

    /// The text a mark has in the US locale, from a controller that is not started.
    [[nodiscard]] QString usMarkText(const QDateTime& at)
    {
        // The controller is a temporary that refers to this local service, so the service is
        // declared first and outlives it. Its own markText() is used so that the stored text has
        // exactly the format the controller reads back.
        ScriptedAdService service;
        return AdControllerScript(time, time, *prefs, settings, service, firebase, updateLog, kUs).markText(at);
    }

    // Reads the stored mark with the US locale and the current controller's format, so it needs a
    // launched controller that uses kUs. The test that goes through other locales parses the text
    // itself for that reason.
    [[nodiscard]] QDateTime mark() const
    {
        return kUs.toDateTime(prefs->getString(QStringLiteral("adCooldownDT")), controller->markFormat());
    }

    // The mark's text holds whole seconds, so the milliseconds are cut off here too. At
    // 13:47:29.250 a mark six minutes ahead reads back as 13:53:29.000, and an uncut expectation
    // would never equal it.
    [[nodiscard]] QDateTime nowPlus(qint64 seconds) const
    {
        const QDateTime at = time.now().addSecs(seconds);
        return at.addMSecs(-at.time().msec());
    }

    /// Runs the loop until the dialog opens; false if it did not within `limitMs`.
    bool untilDialog(qint64 limitMs = 8 * kDay * 1000)
    {
        // One-second steps stop the clock within a second of the dialog opening, so later
        // comparisons with nowPlus() start from that moment. An open dialog ends the loop before
        // any time passes.
        for (qint64 waited = 0; waited < limitMs && !controller->showingDialog(); waited += 1000) {
            time.advance(1000);
        }
        return controller->showingDialog();
    }

    // Copied into the service by launch(), so changing it afterwards has no effect on a controller
    // that is already running.
    bool supported = true;
    UpdateLog updateLog;
    // Declared before the controller, which refers to it: members are destroyed in reverse order,
    // so the controller goes first.
    std::unique_ptr<ScriptedAdService> ads;
    std::unique_ptr<AdControllerScript> controller;
};

TEST_F(AdControllerTest, AFreshInstallShowsNoAdsUntilItsSecondLaunchWhichSetsTheFirstMarkSixMinutesAhead)
{
    auto& first = launch(1);
    EXPECT_EQ(first.nextAdText(), QStringLiteral("No Ads are scheduled at this time."));
    EXPECT_TRUE(log.has(QStringLiteral("First Launch, no ads")));
    // The default of 1 is returned when nothing is stored, so a result of 0 proves that the first
    // launch wrote the flag.
    EXPECT_EQ(prefs->getInt(QStringLiteral("AFL"), 1), 0);
    time.advance(10 * kMinute * 1000);
    EXPECT_TRUE(ads->loads.isEmpty());
    EXPECT_TRUE(prefs->getString(QStringLiteral("adCooldownDT")).isEmpty());

    auto& second = launch(2);
    EXPECT_TRUE(log.has(QStringLiteral("First Ad Run, Setting Cooldown")));
    // The second launch finds the flag cleared and no mark, and sets the mark during start()
    // itself, before any time has passed.
    EXPECT_EQ(mark(), nowPlus(6 * kMinute));
    EXPECT_EQ(second.nextAdText(), QStringLiteral("Next Ad in about 6 minutes."));
    EXPECT_EQ(ads->gameId, settings.get(QStringLiteral("adAppId")));
    EXPECT_TRUE(log.has(QStringLiteral("Ad Init? True")));
    time.advance(3999);
    EXPECT_TRUE(ads->loads.isEmpty()) << "the first check comes 4 s after start";
    time.advance(1);
    EXPECT_EQ(ads->loads, (QStringList { QStringLiteral("video"), QStringLiteral("rewardedVideo") }));
}

// The flag is missing here just as on a fresh install, but the launch count is already 3. A
// missing flag alone must not count as a first launch, so the first mark is set straight away.
TEST_F(AdControllerTest, AnInstallThatCountedLaunchesBeforeTheFlagExistedIsNotAFirstLaunch)
{
    launch(3);
    EXPECT_FALSE(log.has(QStringLiteral("First Launch, no ads")));
    EXPECT_EQ(prefs->getInt(QStringLiteral("AFL"), 1), 0);
    EXPECT_EQ(mark(), nowPlus(6 * kMinute));
}

TEST_F(AdControllerTest, WithoutAnAdServiceTheLabelSaysSoAndNoLoopRuns)
{
    supported = false;
    // Clearing the flag and using launch 4 rules out the first-launch path, which also runs no
    // loop, so the outcome here depends on the missing ad support alone.
    prefs->setInt(QStringLiteral("AFL"), 0);
    auto& c = launch(4);
    EXPECT_EQ(c.nextAdText(), QStringLiteral("Ads Not Supported"));
    EXPECT_EQ(time.pending(), 0u);
    time.advance(kDay * 1000);
    EXPECT_TRUE(ads->loads.isEmpty());
    EXPECT_TRUE(prefs->getString(QStringLiteral("adCooldownDT")).isEmpty());
}

TEST_F(AdControllerTest, TheLabelSaysHowLongUntilTheNextAd)
{
    // The rows sit on the edges of the rounding, which goes down. One second short of a day gives
    // 23 hours, and 150 minutes give 2 hours. Hours start only above 120 minutes, so 121 minutes
    // read as 2 hours but exactly 120 stay in minutes. With 59 seconds left the label says 0
    // minutes while the cooldown still holds; it ends at exactly 0.
    const struct {
        qint64 remaining;
        const char* text;
        bool onCooldown;
    } cases[] = {
        { 2 * kDay + 3 * kHour, "Next Ad in about 2 days.", true },
        { 1 * kDay + 5 * kHour, "Next Ad in about 1 day.", true },
        { kDay - 1, "Next Ad in about 23 hours.", true },
        { 150 * kMinute, "Next Ad in about 2 hours.", true },
        { 121 * kMinute, "Next Ad in about 2 hours.", true },
        { 120 * kMinute, "Next Ad in about 120 minutes.", true },
        { 90 * kMinute, "Next Ad in about 90 minutes.", true },
        { 59, "Next Ad in about 0 minutes.", true },
        { 0, "Will attempt to load and show Ad any moment now.", false },
        { -10 * kMinute, "Will attempt to load and show Ad any moment now.", false },
    };
    // One controller serves all rows: the label and the cooldown are worked out from the stored
    // mark at each call, so rewriting the preference is enough to change the case.
    auto& c = launchWithMark(kHour);
    for (const auto& row : cases) {
        prefs->setString(QStringLiteral("adCooldownDT"), c.markText(time.now().addSecs(row.remaining)));
        EXPECT_EQ(c.isOnCD(false), row.onCooldown) << row.text;
        EXPECT_EQ(c.nextAdText(), QString::fromLatin1(row.text));
    }
}

TEST_F(AdControllerTest, TheMarkReadsBackAsTheMomentItWasWrittenInEveryLocale)
{
    const QLocale locales[] = { kUs, QLocale(QLocale::English, QLocale::UnitedKingdom),
        QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Finnish, QLocale::Finland), QLocale(QLocale::Japanese, QLocale::Japan),
        QLocale(QLocale::Korean, QLocale::SouthKorea), QLocale(QLocale::Portuguese, QLocale::Brazil),
        QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::Hindi, QLocale::India) };
    // Late in the day, in a year whose two-digit form would read as another century, and with
    // seconds that a minute-only format would drop.
    time.advance(((13 * 60 + 47) * 60 + 29) * 1000LL + 250);
    for (const QLocale& locale : locales) {
        SCOPED_TRACE(locale.name().toStdString());
        // Without this the mark from the previous locale would still be stored and no new one
        // would be written. The flag has to be set again afterwards, and launch() restores the
        // launch count.
        prefs->deleteAll();
        prefs->setInt(QStringLiteral("AFL"), 0);
        auto& c = launch(2, locale);
        const QString text = prefs->getString(QStringLiteral("adCooldownDT"));
        const QDateTime written = nowPlus(6 * kMinute);
        // The text is read once by Qt with the controller's format and once by the controller's
        // own parser. Both must give the written moment, since a parser that fell back to five
        // minutes from now would miss it by a minute.
        EXPECT_EQ(locale.toDateTime(text, c.markFormat()), written) << text.toStdString();
        EXPECT_EQ(c.parseCDDT(text), written);
        EXPECT_FALSE(log.contains(QStringLiteral("Error parsing cd dt string")));
        const QDateTime farAhead(QDate(2099, 1, 2), QTime(3, 4, 5));
        EXPECT_EQ(c.parseCDDT(c.markText(farAhead)), farAhead);
    }
}

TEST_F(AdControllerTest, AMarkTheDeviceCannotReadBecomesFiveMinutesFromNow)
{
    // A US controller cannot read this day-first text with dots. It lies two hours ahead, so a
    // mark that was understood after all would not be mistaken for the five-minute fallback.
    const QString germanMark
        = QLocale(QLocale::German, QLocale::Germany).toString(time.now().addSecs(2 * kHour), "dd.MM.yyyy HH:mm:ss");
    for (const QString& stored : { germanMark, QStringLiteral("not a date") }) {
        SCOPED_TRACE(stored.toStdString());
        // Cleared for each stored text, because the event count below must be exactly 1. The
        // fallback replaces the unreadable text, so later reads of the mark succeed and report
        // nothing more.
        analytics.events.clear();
        prefs->setString(QStringLiteral("adCooldownDT"), stored);
        auto& c = launch(5);
        EXPECT_TRUE(c.isOnCD(true));
        EXPECT_EQ(mark(), nowPlus(5 * kMinute));
        EXPECT_EQ(c.nextAdText(), QStringLiteral("Next Ad in about 5 minutes."));
        EXPECT_TRUE(log.has(QStringLiteral("Error parsing cd dt string: ") + stored));
        EXPECT_TRUE(log.contains(QStringLiteral("Exception: ")));
        // The update log is shared by both rounds, so the second round passes only if the newest
        // entry stands at the top.
        EXPECT_TRUE(updateLog.text().startsWith(QStringLiteral("Error parsing cd dt string: ") + stored));
        ASSERT_EQ(analytics.count(QStringLiteral("CDDTStringParseError")), 1);
        EXPECT_EQ(analytics.events.last().param, QStringLiteral("input"));
        EXPECT_EQ(analytics.events.last().value.toString(), stored);
    }
}

// The checks fall at 4, 9 and 14 seconds after start. The ads load just after the second one, so
// the dialog cannot open at 13.999 seconds and does open at 14.
TEST_F(AdControllerTest, AnAdIsOfferedOnceTheMarkHasPassedAndBothAdsHaveLoaded)
{
    auto& c = launchWithMark(-kMinute);
    time.advance(4000);
    EXPECT_FALSE(c.showingDialog());
    time.advance(5000);
    EXPECT_TRUE(log.has(QStringLiteral("Not ready to show ad yet... Init? True")));
    EXPECT_EQ(c.nextAdText(), QStringLiteral("Will attempt to load and show Ad any moment now."));
    EXPECT_EQ(ads->loads.size(), 2) << "loads are asked for once per loop start";

    ads->loadBoth();
    EXPECT_TRUE(log.has(QStringLiteral("Ad Loaded: video")));
    EXPECT_TRUE(log.has(QStringLiteral("Ad Loaded: rewardedVideo")));
    time.advance(4999);
    EXPECT_FALSE(c.showingDialog()) << "the not-ready checks come every 5 s";
    time.advance(1);
    EXPECT_TRUE(c.showingDialog());
    EXPECT_TRUE(log.has(QStringLiteral("Ready to Show Ad, Showing Dialog")));
    EXPECT_EQ(c.regularButtonText(), QStringLiteral("60 min"));
    EXPECT_EQ(c.rewardButtonText(), QStringLiteral("6 hrs"));
    EXPECT_EQ(c.dialogText(),
        QStringLiteral("A video Ad is ready to be watched, the video may contain sound so consider adjusting your "
                       "volume.\n\n-Viewing a skippable Ad(5s) makes the App Ad-Free for 60 minutes.\n\n-Viewing a "
                       "non-skippable Ad makes the App Ad-Free for 6 hours.\n\n-If this is a bad time, you can "
                       "postpone the Ad for 30 minutes.\n\nThanks for your understanding and support! :)"));
    EXPECT_TRUE(c.postponeEnabled());
    EXPECT_DOUBLE_EQ(c.postponeOpacity(), 1.0);
    EXPECT_EQ(ads->loads.size(), 2);
    EXPECT_EQ(time.pending(), 0u) << "the loop ends when the dialog opens";
}

// The two stored numbers replace the 60 minutes and 6 hours seen in the other tests. They must
// reach the button and box texts as well as the mark that a shown ad sets, or the dialog would
// promise a different time from the one given.
TEST_F(AdControllerTest, TheDescriptorsAdTimesSetTheTexts)
{
    prefs->setInt(QStringLiteral("REWARD_HOURS"), 12);
    prefs->setInt(QStringLiteral("REGULAR_MINUTES"), 30);
    auto& c = launchWithMark(-kMinute);
    EXPECT_EQ(c.rewardedHours(), 12);
    EXPECT_EQ(c.regularMinutes(), 30);
    EXPECT_EQ(c.rewardBoxText(), QStringLiteral("Watch an Ad now and add 12 hours to the Ad timer."));
    EXPECT_EQ(c.regularButtonText(), QStringLiteral("30 min"));
    EXPECT_EQ(c.rewardButtonText(), QStringLiteral("12 hrs"));

    ads->loadBoth();
    ASSERT_TRUE(untilDialog());
    c.showRegularAd();
    EXPECT_EQ(mark(), nowPlus(30 * kMinute));
}

// The old mark lies ten minutes back. Adding the hour to it would give 50 minutes from now, so the
// expected 60 shows that a passed mark is not used as the base.
TEST_F(AdControllerTest, ASkippableAdPushesTheMarkFromNowWhenTheMarkHasPassed)
{
    auto& c = launchWithMark(-10 * kMinute);
    ads->loadBoth();
    ASSERT_TRUE(untilDialog());
    c.showRegularAd();
    EXPECT_EQ(ads->shows, QStringList { QStringLiteral("video") });
    EXPECT_FALSE(c.showingDialog());
    EXPECT_EQ(mark(), nowPlus(60 * kMinute));
    EXPECT_EQ(c.nextAdText(), QStringLiteral("Next Ad in about 60 minutes."));
    ASSERT_EQ(analytics.count(QStringLiteral("RegularAdShown")), 1);
    EXPECT_EQ(analytics.events.last().value.toString(), QStringLiteral("False"));

    // Its outcome changes nothing more, whatever the service reports.
    Q_EMIT ads->showCompleted(QStringLiteral("video"), Result::Completed);
    // A skippable ad is paid for when it is shown. If its completion were handled like that of a
    // rewarded ad, the mark would move again here.
    EXPECT_EQ(mark(), nowPlus(60 * kMinute));
    ASSERT_TRUE(untilDialog(2 * kHour * 1000)) << "the loop was restarted";
}

TEST_F(AdControllerTest, ARewardedAdEndsAsItsOutcomeSays)
{
    // Skipping a rewarded ad earns the same 60 minutes as a skippable one, completing it earns 6
    // hours, and an undetermined outcome gives only a 6-minute pause before the next offer.
    const struct {
        Result result;
        qint64 pushed;
        const char* line;
    } cases[] = {
        { Result::Skipped, 60 * kMinute, "The ad was skipped before reaching the end." },
        { Result::Completed, 6 * kHour, "The ad was successfully shown." },
        { Result::Undetermined, 6 * kMinute, "The ad failed to be shown." },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.line);
        analytics.events.clear();
        auto& c = launchWithMark(-kMinute);
        ads->loadBoth();
        ASSERT_TRUE(untilDialog());
        c.showRewardAd(false);
        EXPECT_FALSE(c.showingDialog());
        EXPECT_EQ(ads->shows, QStringList { QStringLiteral("rewardedVideo") });
        ASSERT_EQ(analytics.count(QStringLiteral("RewardAdShown")), 1);
        EXPECT_EQ(analytics.events.last().value.toString(), QStringLiteral("False"));
        EXPECT_FALSE(c.isOnCD(false)) << "the mark moves only when the outcome is known";

        ads->finishRewarded(row.result);
        EXPECT_TRUE(log.has(QString::fromLatin1(row.line)));
        EXPECT_EQ(mark(), nowPlus(row.pushed));
        // The repeated report is always Completed, the outcome with the largest reward, so a
        // second payment would show clearly even in the 6-minute row.
        ads->finishRewarded(Result::Completed);
        EXPECT_EQ(mark(), nowPlus(row.pushed)) << "a second report of the same show adds nothing";
        EXPECT_TRUE(untilDialog()) << "the loop was restarted";
    }
}

TEST_F(AdControllerTest, ARewardedAdFromTheRewardBoxAddsToTheOldMarkAndOnlyOneLoopGoesOn)
{
    auto& c = launchWithMark(40 * kMinute);
    // Kept because the reward is added to this mark and not to the current time. The ad finishes
    // 64 seconds after launch, so counting from then would give about 6 hours 1 minute after
    // launch instead of 6 hours 40 minutes.
    const QDateTime oldMark = mark();
    time.advance(4000);
    EXPECT_FALSE(c.rewardBoxVisible()) << "the box waits for the rewarded ad to load";
    ads->loadBoth();
    // The box is decided at the loop's checks, which come once a minute during a cooldown. An ad
    // that loads just after the 4-second check therefore shows the box a minute later.
    time.advance(60000);
    EXPECT_TRUE(c.rewardBoxVisible());
    EXPECT_FALSE(c.adHintVisible());
    EXPECT_TRUE(log.has(QStringLiteral("Reward Ready, Activting RewardBox")));

    c.showRewardAd(true);
    EXPECT_FALSE(c.rewardBoxVisible());
    EXPECT_EQ(analytics.events.last().value.toString(), QStringLiteral("True"));
    ads->finishRewarded(Result::Completed);
    EXPECT_EQ(mark(), oldMark.addSecs(6 * kHour));

    // The outcome started a new loop while the first one was still waiting out the mark: from
    // here on one check a minute runs, and the dialog opens once when the mark passes.
    time.advance(4000);
    // Cleared after the new loop's first check, so that the next 30 minutes hold one line a
    // minute. Two loops running side by side would log about 60 lines instead of 30.
    log.clear();
    time.advance(30 * kMinute * 1000);
    EXPECT_EQ(log.countOf(QStringLiteral("Cooldown Active")), 30);
    ASSERT_TRUE(untilDialog());
    // The extra hour gives a leftover loop time to open the dialog a second time, which the count
    // over the whole log since it was cleared would reveal.
    time.advance(kHour * 1000);
    EXPECT_EQ(log.countOf(QStringLiteral("Ready to Show Ad, Showing Dialog")), 1);
}

TEST_F(AdControllerTest, APostponeBlocksTheNextPostponeForThreeSkippableAdsOrOneRewardedAd)
{
    auto& c = launchWithMark(-kMinute);
    ads->loadBoth();
    ASSERT_TRUE(untilDialog());
    c.postponeAd();
    EXPECT_FALSE(c.showingDialog());
    EXPECT_EQ(mark(), nowPlus(30 * kMinute));
    // The stored number is how many more skippable ads must be shown before postponing is allowed
    // again; the total beside it only grows.
    EXPECT_EQ(prefs->getInt(QStringLiteral("adPostpone")), 3);
    EXPECT_EQ(prefs->getInt(QStringLiteral("POSTPONES_TOTAL")), 1);
    ASSERT_EQ(analytics.count(QStringLiteral("PostponeAd")), 1);
    EXPECT_EQ(analytics.events.last().value.toInt(), 1);

    // During the cooldown the reward box comes with the hint that a rewarded ad lifts the block.
    time.advance(2 * 60000);
    EXPECT_TRUE(c.rewardBoxVisible());
    EXPECT_TRUE(c.adHintVisible());

    // The counter goes from 3 to 2, 1 and 0, one step for each skippable ad. The event says "True"
    // in all three rounds because the block was still in force when each ad was shown, even the
    // last.
    for (int ad = 1; ad <= 3; ++ad) {
        SCOPED_TRACE(ad);
        ASSERT_TRUE(untilDialog());
        EXPECT_FALSE(c.postponeEnabled());
        EXPECT_DOUBLE_EQ(c.postponeOpacity(), 0.5);
        EXPECT_TRUE(c.dialogText().contains(QStringLiteral("-You can't postpone since you recently postponed an Ad.")));
        c.postponeAd();
        EXPECT_TRUE(c.showingDialog()) << "a blocked postpone does nothing";
        EXPECT_EQ(prefs->getInt(QStringLiteral("POSTPONES_TOTAL")), 1);
        c.showRegularAd();
        EXPECT_EQ(analytics.events.last().value.toString(), QStringLiteral("True"));
        EXPECT_EQ(prefs->getInt(QStringLiteral("adPostpone")), 3 - ad);
    }
    EXPECT_FALSE(c.adHintVisible());
    ASSERT_TRUE(untilDialog());
    EXPECT_TRUE(c.postponeEnabled());
    EXPECT_TRUE(
        c.dialogText().contains(QStringLiteral("-If this is a bad time, you can postpone the Ad for 30 minutes.")));

    c.postponeAd();
    EXPECT_EQ(prefs->getInt(QStringLiteral("POSTPONES_TOTAL")), 2);
    ASSERT_TRUE(untilDialog());
    EXPECT_FALSE(c.postponeEnabled());
    c.showRewardAd(false);
    // A rewarded ad clears the whole block as soon as it is shown, before its outcome is reported,
    // whereas a skippable ad takes off one step.
    EXPECT_EQ(prefs->getInt(QStringLiteral("adPostpone")), 0);
    ads->finishRewarded(Result::Completed);
    ASSERT_TRUE(untilDialog());
    EXPECT_TRUE(c.postponeEnabled());
}

TEST_F(AdControllerTest, SharingAddsFortyEightHoursOncePerInstall)
{
    auto& c = launchWithMark(kHour);
    const QDateTime before = mark();
    c.addShareReward();
    // The mark was an hour ahead, so the bonus puts it at 49 hours, which the label rounds down to
    // 2 days. The share reward extends the old mark and does not start from now.
    EXPECT_EQ(mark(), before.addSecs(48 * kHour));
    EXPECT_EQ(c.nextAdText(), QStringLiteral("Next Ad in about 2 days."));
    c.addShareReward();
    EXPECT_EQ(mark(), before.addSecs(48 * kHour));
    EXPECT_EQ(prefs->getInt(QStringLiteral("AD_SHARE_DONE")), 1);

    // A new controller knows of the earlier share only through the stored AD_SHARE_DONE value, so
    // this fails if the bonus is remembered in memory alone.
    launch(6).addShareReward();
    EXPECT_EQ(mark(), before.addSecs(48 * kHour)) << "the bonus is remembered across launches";
}

TEST_F(AdControllerTest, ServiceFailuresAreLoggedAndChangeNeitherTheMarkNorTheLoop)
{
    auto& c = launchWithMark(20 * kMinute);
    const QDateTime before = mark();
    time.advance(4000);
    Q_EMIT ads->loadFailed(QStringLiteral("video"), QStringLiteral("NO_FILL"), QStringLiteral("nothing to show"));
    Q_EMIT ads->showFailed(QStringLiteral("rewardedVideo"), QStringLiteral("NOT_READY"), QStringLiteral("not loaded"));
    EXPECT_TRUE(log.has(QStringLiteral("Error loading Ad Unit video: NO_FILL - nothing to show")));
    EXPECT_TRUE(log.has(QStringLiteral("Error showing Ad Unit rewardedVideo: NOT_READY - not loaded")));
    EXPECT_EQ(mark(), before);
    log.clear();
    time.advance(60000);
    // Exactly one check in a minute shows that the failures neither stopped the loop nor started a
    // second one beside it.
    EXPECT_EQ(log.countOf(QStringLiteral("Cooldown Active")), 1);

    c.showRewardAd(true);
    EXPECT_TRUE(ads->shows.isEmpty()) << "no rewarded ad is shown before one has loaded";
}
