/*
 * Plays through app starts on a fake clock to check when the app asks for a review and which of
 * its rate, share and chat buttons show. Starting raises a stored launch count, may ask for the
 * welcome dialog and picks the buttons; the review prompt follows two seconds later. What must
 * survive a restart lives in the preferences, so startApp rebuilds the objects on the same
 * preferences. Confirmed sharing also reaches the ad controller and postpones the next ad, which
 * is why a real one is built here on a scripted service.
 */
#include "app/links/RateMeScript.h"

#include "data/UpdateLog.h"
#include "platform/StoreReview.h"
#include "services/ads/AdControllerScript.h"
#include "support/ScriptedAdService.h"
#include "support/TestEnv.h"

#include <QSignalSpy>
#include <memory>

using namespace lantern;
using lantern::test::LanternTest;

namespace {

// A day is 86,400,000 ms. The 64-bit type keeps multiples of it from overflowing, which a 32-bit
// int would do from 25 days on.
constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

/// A store whose review prompt the user has turned off.
class DisabledStoreReview final : public StoreReview {
public:
    // Counts calls even though they are refused, to tell "never asked" from "asked in vain".
    int requests = 0;
    // Set by the test to place the last request at a chosen distance from now.
    QDateTime last;
    bool requestReview() override
    {
        ++requests;
        return false;
    }
    [[nodiscard]] bool requestsDisabled() const override { return true; }
    [[nodiscard]] QDateTime lastRequest() const override { return last; }
};

} // namespace

class RateMeTest : public LanternTest {
protected:
    RateMeTest() { makeApp(); }

    /// One start of the app: everything is made anew on the same preferences, as after a restart.
    RateMeScript& startApp(StoreReview* reviewOverride = nullptr)
    {
        // The old script was given references to the review and ad objects replaced below, so it
        // goes first.
        rate.reset();
        review = std::make_unique<DesktopStoreReview>(*prefs, time, device, settings);
        ads = std::make_unique<AdControllerScript>(time, time, *prefs, settings, adService, firebase, updateLog);
        rate = std::make_unique<RateMeScript>(
            *prefs, time, time, device, reviewOverride ? *reviewOverride : *review, firebase, settings, *ads);
        // The spy has to listen before start, because the welcome is asked for during start.
        welcomes = std::make_unique<QSignalSpy>(rate.get(), &RateMeScript::welcomeRequested);
        rate->start();
        return *rate;
    }

    // Counts reported prompts, whether the timer or the button caused them.
    [[nodiscard]] int promptsShown() const { return analytics.count(QStringLiteral("ShowRateDialog")); }

    test::ScriptedAdService adService;
    UpdateLog updateLog;
    // The script is declared after the review and ad objects it refers to, so it is destroyed
    // before them.
    std::unique_ptr<DesktopStoreReview> review;
    std::unique_ptr<AdControllerScript> ads;
    std::unique_ptr<RateMeScript> rate;
    std::unique_ptr<QSignalSpy> welcomes;
};

TEST_F(RateMeTest, SixStartsWelcomeThenPromptOnTheThirdThenChatAndShareInTurn)
{
    // The first start welcomes, and the second and third offer the rate button. The third also
    // prompts, which ends the rating phase, so from the fourth on chat and share take turns: chat
    // on 4 and 6, share on 5.
    const struct {
        bool welcome, rate, share, chat, prompt;
    } starts[] = {
        { true, false, false, false, false },
        { false, true, false, false, false },
        { false, true, false, false, true },
        { false, false, false, true, false },
        { false, false, true, false, false },
        { false, false, false, true, false },
    };
    int n = 0;
    for (const auto& s : starts) {
        SCOPED_TRACE(++n);
        const int promptsBefore = promptsShown();
        auto& r = startApp();
        EXPECT_EQ(prefs->getInt(QStringLiteral("RATE_LAUNCHES")), n);
        EXPECT_EQ(welcomes->size(), s.welcome ? 1 : 0);
        EXPECT_EQ(r.rateVisible(), s.rate);
        EXPECT_EQ(r.shareVisible(), s.share);
        EXPECT_EQ(r.chatVisible(), s.chat);
        // The question must still be closed at 1999 ms and open at 2000, which pins the delay on
        // both sides.
        time.advance(1999);
        EXPECT_FALSE(review->questionOpen());
        time.advance(1);
        EXPECT_EQ(review->questionOpen(), s.prompt);
        EXPECT_EQ(promptsShown() - promptsBefore, s.prompt ? 1 : 0);
        if (s.prompt) {
            // The value -1 marks the prompt as done, so later starts do not ask by themselves
            // again.
            EXPECT_EQ(prefs->getInt(QStringLiteral("RATE_TARGET")), -1);
            // The event carries "false" for a prompt that came by itself and "true" for one from
            // the rate button.
            EXPECT_EQ(analytics.events.last().value.toString(), QStringLiteral("false"));
        }
        time.advance(kDayMs);
    }
}

TEST_F(RateMeTest, AMissedPromptComesBackBetweenTenAndNineteenDaysAfterTheLastRequest)
{
    // Both ends belong to the window: days 10 and 19 prompt, days 9 and 20 do not.
    const struct {
        int days;
        bool prompt;
    } cases[] = { { 9, false }, { 10, true }, { 19, true }, { 20, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        // Each case begins with empty preferences, or the -1 left by a successful prompt would
        // decide the next case.
        prefs->deleteAll();
        prefs->setInt(QStringLiteral("RATE_LAUNCHES"), 2);
        startApp();
        // The app ends within the prompt's two seconds on its third start.
        rate.reset();
        time.advance(2000);
        // The two seconds have passed, but the script was gone by then, so the target is still at
        // its default of 3.
        ASSERT_EQ(prefs->getInt(QStringLiteral("RATE_TARGET"), 3), 3);

        // Days count as whole days, so 19 days and a few seconds still lie inside the window.
        time.advance(c.days * kDayMs + 1000);
        startApp();
        time.advance(2000);
        EXPECT_EQ(review->questionOpen(), c.prompt);
        // A start outside the window leaves the target as it is; only a prompt that was shown sets
        // it to -1.
        EXPECT_EQ(prefs->getInt(QStringLiteral("RATE_TARGET"), 3), c.prompt ? -1 : 3);
    }

    // A platform that has disabled rating requests is never asked from the window.
    DisabledStoreReview disabled;
    // Twelve days lie inside the window and the start is the fifth, so the platform's refusal is
    // the one thing left to stop the prompt.
    disabled.last = time.now().addDays(-12);
    prefs->deleteAll();
    prefs->setInt(QStringLiteral("RATE_LAUNCHES"), 4);
    startApp(&disabled);
    time.advance(2000);
    EXPECT_EQ(disabled.requests, 0);
}

TEST_F(RateMeTest, TheRateButtonAsksForAReviewAndTheDesktopOpensTheStorePageOnYes)
{
    prefs->setInt(QStringLiteral("RATE_LAUNCHES"), 1);
    auto& r = startApp();
    // The button asks at once, without the two seconds, and also uses up the automatic prompt by
    // setting the target to -1.
    r.RateButtonClicked();
    EXPECT_EQ(analytics.events.last().event, QStringLiteral("ShowRateDialog"));
    EXPECT_EQ(analytics.events.last().value.toString(), QStringLiteral("true"));
    EXPECT_EQ(prefs->getInt(QStringLiteral("RATE_TARGET")), -1);
    ASSERT_TRUE(review->questionOpen());
    // The time of the request is kept in whole seconds, so the milliseconds are taken off before
    // comparing.
    EXPECT_EQ(review->lastRequest(), time.now().addMSecs(-time.now().time().msec()));
    review->accept();
    // The question is closed by the first yes, so the second must not open the store page again.
    review->accept();
    EXPECT_FALSE(review->questionOpen());
    EXPECT_EQ(device.openedUrls, QStringList { settings.get(QStringLiteral("reviewStoreUrl")) });

    // The button still works after the target is -1, and a no leaves the list of opened pages at
    // one.
    r.RateButtonClicked();
    review->decline();
    EXPECT_EQ(device.openedUrls.size(), 1);

    DisabledStoreReview disabled;
    startApp(&disabled).RateButtonClicked();
    // A wish of the user is passed on even where automatic prompts are held back; the platform
    // then decides whether to show anything.
    EXPECT_EQ(disabled.requests, 1);
    EXPECT_EQ(prefs->getInt(QStringLiteral("RATE_TARGET")), -1);
}

TEST_F(RateMeTest, SharingOnYesOpensTheShareSheetAndPostponesTheNextAdOnce)
{
    // This is the sixth start, which showed the chat button in the run of six above. With these
    // stored values it shows the share button instead.
    prefs->setInt(QStringLiteral("RATE_LAUNCHES"), 5);
    prefs->setInt(QStringLiteral("RATE_TARGET"), -1);
    prefs->setInt(QStringLiteral("Discord"), 0);
    auto& r = startApp();
    ASSERT_TRUE(r.shareVisible());
    auto& alert = r.shareAlert();

    r.ShareButtonClicked();
    EXPECT_EQ(analytics.events.last().event, QStringLiteral("ShareDialog"));
    ASSERT_TRUE(alert.isOpen());
    EXPECT_EQ(alert.title(), QStringLiteral("Share App?"));
    EXPECT_TRUE(alert.message().startsWith(QStringLiteral("It would be greatly appreciated")));
    EXPECT_TRUE(
        alert.message().contains(QStringLiteral("\nThe next ad will be postponed by another 48 hours (once).\n")));
    EXPECT_EQ(alert.firstButton(), QStringLiteral("Yes"));
    EXPECT_EQ(alert.secondButton(), QStringLiteral("No"));
    // Closing the alert without a choice is reported as answer 1, the same as No, and neither
    // shares nor postpones.
    alert.dismiss();
    EXPECT_EQ(analytics.events.last().event, QStringLiteral("ShareDialogAnswer"));
    EXPECT_EQ(analytics.events.last().value, QVariant(1));
    EXPECT_TRUE(device.shares.isEmpty());
    EXPECT_FALSE(prefs->hasKey(QStringLiteral("AD_SHARE_DONE")));

    r.ShareButtonClicked();
    alert.choose(0);
    // The alert is closed after the first answer, so a second one is ignored and the share sheet
    // opens once.
    alert.choose(0);
    EXPECT_EQ(analytics.events.last().value, QVariant(0));
    ASSERT_EQ(device.shares.size(), 1);
    EXPECT_EQ(device.shares[0].text, QStringLiteral("Playing Skarveld? Check out this awesome App!"));
    EXPECT_EQ(device.shares[0].url, settings.get(QStringLiteral("appShareUrl")));
    // The stored mark remembers across restarts that the sharing bonus was taken. The 48 hours it
    // promises show up as "about 2 days" in the ad text.
    EXPECT_EQ(prefs->getInt(QStringLiteral("AD_SHARE_DONE")), 1);
    EXPECT_EQ(ads->nextAdText(), QStringLiteral("Next Ad in about 2 days."));
}

TEST_F(RateMeTest, TheChatButtonOpensTheInvite)
{
    // Unlike sharing, this opens the link straight away without asking first.
    startApp().openDiscord();
    EXPECT_EQ(analytics.events.last().event, QStringLiteral("OpenDiscord"));
    EXPECT_EQ(analytics.events.last().value.toString(), QStringLiteral("true"));
    EXPECT_EQ(device.openedUrls, QStringList { settings.get(QStringLiteral("discordUrl")) });
}
