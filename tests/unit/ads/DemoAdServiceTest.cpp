/*
 * Runs the demo ad service on virtual time, so load delays and ad lengths pass by calls to
 * time.advance instead of by waiting. The fixture starts the service once, and play() brings it to
 * the point where an ad is on screen. The tests then read its text and state, call skip() and
 * count the signals that report how a show ended. One test puts the ad scheduler on top of the
 * same service, and the last checks which setting selects it.
 */
#include "platform/DemoAdService.h"

#include "data/UpdateLog.h"
#include "platform/Settings.h"
#include "services/ads/AdControllerScript.h"
#include "support/TestEnv.h"

#include <QSignalSpy>

using namespace lantern;
using lantern::test::LanternTest;
using Result = AdService::ShowResult;

class DemoAdServiceTest : public LanternTest {
protected:
    // The timing is a 1500 ms load delay, a 15 s video and a 30 s rewarded ad; the numbers
    // expected below follow from it.
    DemoAdServiceTest()
        : demo(time, DemoAdService::Timing { 1500, 15, 30 })
    {
        // QSignalSpy stores arguments as QVariants, so the enum has to be known to the meta-type
        // system before a spy records it.
        qRegisterMetaType<lantern::AdService::ShowResult>();
        demo.initialize(QStringLiteral("demo"));
    }

    /// Loads both placements and starts `placement`.
    void play(const char* placement)
    {
        demo.load(QString::fromLatin1(AdService::kVideo));
        demo.load(QString::fromLatin1(AdService::kRewardedVideo));
        time.advance(1500);
        demo.show(QString::fromLatin1(placement));
    }

    DemoAdService demo;
};

TEST_F(DemoAdServiceTest, PlacementsLoadAfterADelayAndAnUnloadedOneFailsToShow)
{
    QSignalSpy loaded(&demo, &AdService::loaded);
    QSignalSpy failed(&demo, &AdService::showFailed);
    demo.show(QStringLiteral("video"));
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.at(0).at(1).toString(), QStringLiteral("NOT_READY"));
    demo.load(QStringLiteral("video"));
    time.advance(1499);
    EXPECT_EQ(loaded.size(), 0);
    time.advance(1);
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded.at(0).at(0).toString(), QStringLiteral("video"));
    EXPECT_FALSE(demo.playing());
}

TEST_F(DemoAdServiceTest, TheSkippableAdMaySkipAfterFiveSecondsAndTheRewardedOneOnlyAtItsEnd)
{
    QSignalSpy done(&demo, &AdService::showCompleted);
    play(AdService::kVideo);
    ASSERT_TRUE(demo.playing());
    EXPECT_EQ(demo.actionText(), QStringLiteral("Skip in 5 s"));
    time.advance(4000);
    // Four of the five seconds have passed, so this skip is ignored. One second later it works,
    // with 15 - 5 = 10 s left.
    demo.skip();
    EXPECT_TRUE(demo.playing()) << "not skippable yet";
    time.advance(1000);
    EXPECT_EQ(demo.actionText(), QStringLiteral("Skip Ad"));
    EXPECT_EQ(demo.remainingSeconds(), 10);
    demo.skip();
    EXPECT_FALSE(demo.playing());
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done.at(0).at(1).value<Result>(), Result::Skipped);

    // play() already loaded this placement, so it can show without another load.
    demo.show(QStringLiteral("rewardedVideo"));
    EXPECT_TRUE(demo.rewarded());
    time.advance(29000);
    EXPECT_EQ(demo.actionText(), QStringLiteral("Reward in 1 s"));
    demo.skip();
    EXPECT_TRUE(demo.playing()) << "a rewarded ad plays to its end";
    time.advance(1000);
    EXPECT_TRUE(demo.finished());
    EXPECT_EQ(demo.actionText(), QStringLiteral("Close"));
    demo.skip();
    ASSERT_EQ(done.size(), 2);
    EXPECT_EQ(done.at(1).at(0).toString(), QStringLiteral("rewardedVideo"));
    EXPECT_EQ(done.at(1).at(1).value<Result>(), Result::Completed);
    EXPECT_EQ(time.pending(), 0u);
}

TEST_F(DemoAdServiceTest, TheSchedulerRunsOnTheDemoServiceFromDialogToRewardedAd)
{
    makeApp();
    UpdateLog updateLog;
    prefs->setInt(QStringLiteral("AFL"), 0);
    prefs->setInt(QStringLiteral("RATE_LAUNCHES"), 2);
    AdControllerScript ads(time, time, *prefs, settings, demo, firebase, updateLog);
    ads.start();
    time.advance(6 * 60 * 1000 + 10000);
    ASSERT_TRUE(ads.showingDialog());
    ads.showRewardAd(false);
    ASSERT_TRUE(demo.playing());
    // The whole 30 s must pass, since an earlier skip() would be ignored and the ad would still be
    // playing.
    time.advance(30000);
    demo.skip();
    EXPECT_EQ(ads.nextAdText(), QStringLiteral("Next Ad in about 6 hours."));
}

TEST(AdServiceChoice, TheSettingPicksTheDemoServiceAndEverythingElseHasNoAds)
{
    test::VirtualTime time;
    Settings settings;
    EXPECT_FALSE(makeAdService(settings, time)->isSupported());
    settings.set(QStringLiteral("adService"), QStringLiteral("demo"));
    // The temporary returned here lives until the statement ends, so the raw pointer is still
    // valid when compared.
    EXPECT_NE(dynamic_cast<DemoAdService*>(makeAdService(settings, time).get()), nullptr);
    settings.set(QStringLiteral("adService"), QStringLiteral("somethingelse"));
    EXPECT_FALSE(makeAdService(settings, time)->isSupported());
}
