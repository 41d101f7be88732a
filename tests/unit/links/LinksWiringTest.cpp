// The engagement pieces as wired into the app: the main screen's start counts the launch, opens
// the welcome dialog the very first time, and the data store's supporters reach the ticker; the
// default desktop ad service says it has no ads; the apps page is a panel with a menu entry.
#include "app/MainMenuScript.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "app/Shell.h"
#include "app/links/ContactAppsScript.h"
#include "app/links/RateMeScript.h"
#include "app/links/SupporterTickerScript.h"
#include "data/DataControlScript.h"
#include "root/Wiring.h"
#include "services/ads/AdControllerScript.h"
#include "support/TestEnv.h"

using namespace lantern;
using lantern::test::LanternTest;

using LinksWiringTest = LanternTest;

namespace {

// Goes through the rows by their key role, so the check does not depend on the position or the
// visible text of the entry. An empty model gives false.
bool hasEntry(MenuModel* entries, const QString& key)
{
    for (int i = 0; i < entries->rowCount(); ++i) {
        if (entries->data(entries->index(i), MenuModel::KeyRole).toString() == key) {
            return true;
        }
    }
    return false;
}

} // namespace

// Nothing is stored beforehand, so the missing launch count reads as 0 and the start raises it to
// 1. One start must then serve the launch counter, the welcome dialog and the ticker alike.
TEST_F(LinksWiringTest, TheFirstStartWelcomesAndCountsAndTheAdsSayTheyAreNotSupported)
{
    makeApp();
    // The pieces are wired before the main screen starts, so that they are in place when its start
    // is announced.
    const Wired wired = wireAll(*app);
    Shell& shell = app->shell();
    shell.mainScreenStarted();

    EXPECT_EQ(prefs->getInt(QStringLiteral("RATE_LAUNCHES"), 0), 1);
    EXPECT_TRUE(shell.mainMenu().welcomeDialog()->forward()) << "the very first start opens the welcome dialog";
    // The rate button stays away on the first start, which belongs to the welcome dialog.
    EXPECT_FALSE(wired.links.rate.rateVisible());
    EXPECT_TRUE(wired.links.ticker.tickerVisible()) << "the first launch is odd";
    EXPECT_FALSE(wired.ads.controller.supported());
    EXPECT_FALSE(wired.ads.controller.showingDialog());
    EXPECT_TRUE(shell.registry().names().contains(QStringLiteral("apps")));
    // The page is reachable from both menus, so the entry is looked for in each of them.
    EXPECT_TRUE(hasEntry(shell.mainMenu().pveEntries(), QStringLiteral("apps")));
    EXPECT_TRUE(hasEntry(shell.mainMenu().pvpEntries(), QStringLiteral("apps")));
}

TEST_F(LinksWiringTest, TheRostersNamesReachTheTickerInGroups)
{
    makeApp();
    const Wired wired = wireAll(*app);
    app->shell().mainScreenStarted();
    wired.core.data.LoadGeneric();
    // The roster is loaded after the ticker's start, and a list that comes late may show only at
    // the next tick, so one full cycle is let pass.
    time.advance(SupporterTickerScript::kCycleMs);
    EXPECT_FALSE(wired.links.ticker.cycleList().isEmpty()) << "the shipped roster feeds the ticker";
    EXPECT_FALSE(wired.links.ticker.supporterText().isEmpty());
    // A group has at most three names, hence at most two separators.
    EXPECT_LE(wired.links.ticker.supporterText().count(QStringLiteral(", ")), 2);
}

TEST_F(LinksWiringTest, TheDemoServiceRunsTheSchedulerOnALaterStart)
{
    // The service and the stored counters are read while the app is made and started, so they are
    // set before that.
    settings.set(QStringLiteral("adService"), QStringLiteral("demo"));
    // The stored 4 makes this the fifth start, well past the very first one.
    prefs->setInt(QStringLiteral("RATE_LAUNCHES"), 4);
    prefs->setInt(QStringLiteral("AFL"), 0);
    makeApp();
    const Wired wired = wireAll(*app);
    app->shell().mainScreenStarted();
    AdControllerScript& ads = wired.ads.controller;
    ASSERT_TRUE(ads.supported());
    ASSERT_NE(ads.demoAd(), nullptr);
    // Seven minutes pass on the fake clock, and by then the scheduler has opened its dialog.
    time.advance(7 * 60 * 1000);
    EXPECT_TRUE(ads.showingDialog());
    EXPECT_TRUE(ads.dialogPanel()->forward());
    // Going on to the ad closes the dialog first and then plays, so the two are never open
    // together.
    ads.showRegularAd();
    EXPECT_FALSE(ads.dialogPanel()->forward());
    EXPECT_TRUE(ads.demoAd()->playing());
}
