/*
 * Drives the app's outer screens without a window: loading, the main menu with its two modes, and
 * the dialogs stacked over them. The fixture builds an app on fake services, so tests move time by
 * hand and then read what reached the preferences, analytics, opened links and data store. Panels
 * report two things that matter throughout: isOpen() for a panel on screen, and forward(), which
 * turns false as soon as closing begins, even if an animation is still running.
 */
#include "app/DialogPanelScript.h"
#include "app/ImportantMessageDialogScript.h"
#include "app/LoadingScript.h"
#include "app/MainMenuScript.h"
#include "app/Panel.h"
#include "app/PanelStackHandler.h"
#include "app/SafeAreaScript.h"
#include "app/UpdateDialogScript.h"
#include "data/DataStoreApi.h"
#include "support/TestEnv.h"

using namespace lantern;
using lantern::test::LanternTest;

namespace {

// Stands in for the real data store and only counts load requests, so a test can see how often the
// menu asks, including repeats the real one would ignore.
struct CountingStore final : DataStoreApi {
    int pve = 0;
    int pvp = 0;
    void LoadPvE() override { ++pve; }
    void LoadPvP() override { ++pvp; }
    int getFileVersion(const QString&) const override { return -1; }
    void UpdateData(const QString&) override { }
};

} // namespace

TEST(LoadingLabel, FollowsTheProgressRule)
{
    // Below 0.9 the label runs ten points ahead, so 0.5 shows 60%; from 0.9 on it shows the true
    // value, so it drops from 99% to 90% there. Fractions are cut off: 0.895 gives 99.5 and shows
    // 99%. The last two rows guard against binary rounding, as 0.57 times 100 comes out just under
    // 57 and plain cutting would show 66%.
    const struct {
        double p;
        const char* label;
    } cases[] = {
        { 0.0, "10%" },
        { 0.5, "60%" },
        { 0.895, "99%" },
        { 0.925, "92%" },
        { 1.0, "100%" },
        { 0.899, "99%" },
        { 0.9, "90%" },
        { 0.29, "39%" },
        { 0.57, "67%" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadingScript::labelFor(c.p), QString::fromLatin1(c.label)) << c.p;
    }
    // No progress yet is different from a progress of zero, which already shows 10%.
    EXPECT_EQ(LoadingScript::labelFor(std::nullopt), QStringLiteral("0%"));
}

class ShellTest : public LanternTest {
protected:
    ShellTest()
    {
        // The app must exist before its menu can be given the counting store, and this has to
        // happen before a test calls start(), which asks for data at once.
        makeApp();
        app->shell().mainMenu().setDataStore(&store);
    }
    CountingStore store;
};

TEST_F(ShellTest, LoadingStartsAfterHalfASecond)
{
    app->shell().loading().start();
    // One millisecond short of the delay nothing may have begun; the single millisecond added
    // below crosses it.
    time.advance(499);
    EXPECT_FALSE(app->shell().loading().loadStarted());
    EXPECT_EQ(app->shell().loading().label(), QStringLiteral("0%"));
    time.advance(1);
    EXPECT_TRUE(app->shell().loading().loadStarted());
    EXPECT_EQ(app->shell().loading().label(), QStringLiteral("10%"));
    app->shell().loading().setProgress(0.5);
    EXPECT_EQ(app->shell().loading().label(), QStringLiteral("60%"));
}

TEST_F(ShellTest, FirstRunShowsPvEAndLoadsItsData)
{
    app->shell().mainMenu().start();
    EXPECT_TRUE(app->shell().mainMenu().pveMenu());
    EXPECT_EQ(app->shell().mainMenu().title(), QString::fromUtf8(MainMenuScript::kPvEText));
    EXPECT_EQ(store.pve, 1);
    EXPECT_EQ(store.pvp, 0);
}

TEST_F(ShellTest, SwitchingStoresTheModeAndAsksForEachModesData)
{
    app->shell().mainMenu().start();
    app->shell().mainMenu().switchMenu();
    // The default passed in is the opposite of the expected value here and in the later read, so a
    // missing key could not pass for a stored one.
    EXPECT_EQ(prefs->getInt(QStringLiteral("MENU_PVE"), 1), 0);
    EXPECT_EQ(app->shell().mainMenu().title(), QString::fromUtf8(MainMenuScript::kPvPText));
    app->shell().mainMenu().switchMenu();
    EXPECT_EQ(prefs->getInt(QStringLiteral("MENU_PVE"), 0), 1);
    // The first count comes from start() and the second from switching back: the menu asks each
    // time and leaves it to the store to skip repeats.
    EXPECT_EQ(store.pve, 2) << "the store itself loads a mode only once";
    EXPECT_EQ(store.pvp, 1);
}

TEST_F(ShellTest, TheStoredModeIsShownAtStart)
{
    prefs->setInt(QStringLiteral("MENU_PVE"), 0);
    app->shell().mainMenu().start();
    EXPECT_FALSE(app->shell().mainMenu().pveMenu());
    EXPECT_EQ(store.pvp, 1);
}

TEST_F(ShellTest, AppStartReportsTheModeShownFiveSecondsIn)
{
    app->shell().mainMenu().start();
    time.advance(3000);
    // The switch falls between start and report. At five seconds the event must say pvp, so the
    // mode is read when the timer fires and not when it is set.
    app->shell().mainMenu().switchMenu();
    EXPECT_EQ(analytics.count(QStringLiteral("AppStart")), 0);
    time.advance(2000);
    ASSERT_EQ(analytics.count(QStringLiteral("AppStart")), 1);
    EXPECT_EQ(analytics.events.last().param, QStringLiteral("menu"));
    EXPECT_EQ(analytics.events.last().value.toString(), QStringLiteral("pvp"));
}

TEST_F(ShellTest, WelcomeButtons)
{
    app->shell().mainMenu().start();
    app->shell().mainMenu().showWelcome();
    EXPECT_TRUE(app->shell().mainMenu().welcomeDialog()->isOpen());
    app->shell().mainMenu().welcomePvE();
    // forward() is checked instead of isOpen() because it tells that closing has begun, whatever
    // the animation does.
    EXPECT_FALSE(app->shell().mainMenu().welcomeDialog()->forward());
    EXPECT_EQ(prefs->getInt(QStringLiteral("QEL_AUTO")), 1);
    EXPECT_EQ(analytics.events.last().value.toString(), QStringLiteral("pve"));

    app->shell().mainMenu().showWelcome();
    app->shell().mainMenu().welcomePvP();
    EXPECT_FALSE(app->shell().mainMenu().pveMenu());
    EXPECT_FALSE(app->shell().mainMenu().welcomeDialog()->forward());

    app->shell().mainMenu().showOfficialMobile();
    EXPECT_EQ(device.openedUrls.last(), settings.get(QStringLiteral("officialMobileUrl")));
    EXPECT_EQ(analytics.events.last().param, QStringLiteral("lookingforgame"));
}

TEST_F(ShellTest, ASecondTapOnAWelcomeButtonWhileTheDialogClosesDoesNothing)
{
    Panel* welcome = app->shell().mainMenu().welcomeDialog();
    // With animation on, the dialog stays on screen for a while after the first tap, which is the
    // time in which further taps can arrive.
    welcome->setAnimated(true);
    app->shell().mainMenu().start();
    app->shell().mainMenu().showWelcome();
    // Ends the opening animation by hand, so the taps meet a fully opened dialog.
    welcome->transitionFinished();
    app->shell().mainMenu().welcomePvP();
    app->shell().mainMenu().welcomePvP();
    app->shell().mainMenu().welcomePvE();
    EXPECT_FALSE(welcome->forward());
    EXPECT_FALSE(app->shell().mainMenu().pveMenu());
    // The PvE button is the one that writes this key, so its absence shows that the third tap was
    // dropped, as does the single analytics event below.
    EXPECT_FALSE(prefs->hasKey(QStringLiteral("QEL_AUTO")));
    EXPECT_EQ(analytics.count(QStringLiteral("WelcomeDialog")), 1);
}

TEST_F(ShellTest, ShopDeepLinkClosesTheWelcomeSwitchesAndOpensTheShopTwoSecondsLater)
{
    int shopOpened = 0;
    app->shell().mainMenu().setShopOpener([&] { ++shopOpened; });
    // The menu starts in PvE, so ending in PvP below is the link's doing.
    app->shell().mainMenu().start();
    app->shell().mainMenu().showWelcome();
    app->shell().mainMenu().ItemShopDeepLink();
    EXPECT_FALSE(app->shell().mainMenu().welcomeDialog()->forward());
    EXPECT_FALSE(app->shell().mainMenu().pveMenu());
    time.advance(1999);
    EXPECT_EQ(shopOpened, 0);
    time.advance(1);
    EXPECT_EQ(shopOpened, 1);
    // Without the welcome dialog open the mode stays.
    app->shell().mainMenu().ItemShopDeepLink();
    // The menu is already in PvP. A link that simply toggled the mode would turn it back to PvE
    // here.
    EXPECT_FALSE(app->shell().mainMenu().pveMenu());
}

TEST_F(ShellTest, InfoDialogShowsItsTextAndStacksAsADialog)
{
    app->shell().infoDialog().showPanel(QStringLiteral("Mission Help"), QStringLiteral("Body"));
    EXPECT_EQ(app->shell().infoDialog().title(), QStringLiteral("Mission Help"));
    EXPECT_TRUE(app->shell().infoDialog().panel()->isOpen());
    EXPECT_EQ(app->shell().panels().depth(), 1);
    // Going back acts on the panel on top of the stack, which is this dialog, the only one open.
    app->shell().panels().backPressed();
    EXPECT_FALSE(app->shell().infoDialog().panel()->forward());
}

struct ImCase {
    const char* name;
    ImportantMessage message;
    int menuPve; // -1: not stored
    // Zero means that nothing is stored before the test.
    int seenBefore; // value under the seen key before
    bool shows;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of raw bytes, so it has to stay in the namespace of the type.
void PrintTo(const ImCase& c, std::ostream* os)
{
    *os << c.name;
}

class ImportantMessageTest : public ShellTest, public ::testing::WithParamInterface<ImCase> { };

TEST_P(ImportantMessageTest, ShowsOnlyWhenItsConditionsHold)
{
    const ImCase& c = GetParam();
    // A case with -1 leaves the key out, so the menu's default mode, PvE, decides.
    if (c.menuPve >= 0) prefs->setInt(QStringLiteral("MENU_PVE"), c.menuPve);
    if (c.seenBefore)
        prefs->setInt(QStringLiteral("IM_MESSAGE_SEEN_ID_") + QString::number(c.message.id), c.seenBefore);
    app->shell().importantMessage().showIfNeeded(c.message);
    EXPECT_EQ(app->shell().importantMessage().panel()->isOpen(), c.shows);
    if (c.shows) {
        EXPECT_EQ(app->shell().importantMessage().text(), QString::fromUtf8(c.text));
    } else {
        // A message that is held back must leave its seen mark as it was, or it could never show
        // later when its mode is right.
        EXPECT_EQ(prefs->getInt(QStringLiteral("IM_MESSAGE_SEEN_ID_") + QString::number(c.message.id)), c.seenBefore);
    }
}

// The message fields are id, text, link, mode and excluded version. The text gains its suffix only
// when the link is longer than one character. Only a stored 1 counts as seen, so 2 still shows. A
// mode that is not known hides the message.
INSTANTIATE_TEST_SUITE_P(Cases, ImportantMessageTest,
    ::testing::Values(ImCase { "BothWithUrl", { 1, "Hi", "https://x.example/a", "both", "" }, -1, 0, true,
                          "Hi Tap message for more info." },
        ImCase { "OneCharUrlHasNoSuffix", { 2, "Hi", "x", "both", "" }, -1, 0, true, "Hi" },
        ImCase { "PvpWhilePve", { 7, "Hi", "", "pvp", "" }, 1, 0, false, "" },
        ImCase { "PvpWhilePvp", { 7, "Hi", "", "pvp", "" }, 0, 0, true, "Hi" },
        ImCase { "PveByDefault", { 8, "Hi", "", "pve", "" }, -1, 0, true, "Hi" },
        ImCase { "AlreadySeen", { 9, "Hi", "", "both", "" }, -1, 1, false, "" },
        ImCase { "SeenValueTwoIsNotSeen", { 9, "Hi", "", "both", "" }, -1, 2, true, "Hi" },
        ImCase { "ExcludedVersion", { 10, "Hi", "", "both", LANTERN_VERSION }, -1, 0, false, "" },
        ImCase { "UnknownMode", { 11, "Hi", "", "weird", "" }, -1, 0, false, "" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, ImportantMessageTapOpensItsLinkOnlyWhenItHasOne)
{
    // A one-character link counts as no link, so the tap opens nothing and leaves the message up.
    app->shell().importantMessage().showIfNeeded(
        { 4, QStringLiteral("Hi"), QStringLiteral("x"), QStringLiteral("both"), {} });
    app->shell().importantMessage().openURL();
    EXPECT_TRUE(device.openedUrls.isEmpty());
    EXPECT_TRUE(app->shell().importantMessage().panel()->isOpen());

    // The first message is still open, so the second one takes its place. The tap then opens the
    // link, marks id 5 as seen and closes the panel.
    app->shell().importantMessage().showIfNeeded(
        { 5, QStringLiteral("Hi"), QStringLiteral("https://a.example"), QStringLiteral("both"), {} });
    app->shell().importantMessage().openURL();
    EXPECT_EQ(device.openedUrls, QStringList { QStringLiteral("https://a.example") });
    EXPECT_EQ(prefs->getInt(QStringLiteral("IM_MESSAGE_SEEN_ID_5")), 1);
    EXPECT_FALSE(app->shell().importantMessage().panel()->forward());
}

TEST_F(ShellTest, ADismissMarksTheMessageOnScreenNotALaterOneThatDidNotShow)
{
    app->shell().importantMessage().showIfNeeded({ 5, QStringLiteral("Shown"), {}, QStringLiteral("both"), {} });
    // The mode is PvE by default, so this message does not show. It must not replace the
    // remembered id either, since dismiss() writes the mark for whichever id is held.
    app->shell().importantMessage().showIfNeeded({ 7, QStringLiteral("Other mode"), {}, QStringLiteral("pvp"), {} });
    EXPECT_EQ(app->shell().importantMessage().text(), QStringLiteral("Shown"));
    app->shell().importantMessage().dismiss();
    EXPECT_EQ(prefs->getInt(QStringLiteral("IM_MESSAGE_SEEN_ID_5")), 1);
    EXPECT_FALSE(prefs->hasKey(QStringLiteral("IM_MESSAGE_SEEN_ID_7")));
}

TEST_F(ShellTest, UpdateDialogButtons)
{
    UpdateDialogScript& d = app->shell().updateDialog();
    d.ShowDialog(QStringLiteral("1.0.0"), QStringLiteral("1.1.0"), QStringLiteral("Fixes"));
    EXPECT_EQ(d.versionText(), QStringLiteral("You are using version: 1.0.0\nLatest version is: 1.1.0"));
    EXPECT_EQ(d.notesText(), QStringLiteral("Latest Patch Notes:\nFixes"));
    EXPECT_EQ(d.storeButtonText(), QStringLiteral("View in Google Play"));
    // The key carries the latest version and not the one in use, so a later release with another
    // number prompts again.
    d.SkipVersion();
    EXPECT_EQ(prefs->getInt(QStringLiteral("SKIP_VERSION_1.1.0")), 1);
    EXPECT_EQ(analytics.events.last().value.toString(), QStringLiteral("skip"));

    // The dialog is shown again before each button, so each choice is made on an open dialog.
    d.ShowDialog(QStringLiteral("1.0.0"), QStringLiteral("1.1.0"), {});
    d.GoToStore();
    EXPECT_EQ(device.openedUrls.last(), settings.get(QStringLiteral("androidStoreUrl")));
    d.ShowDialog(QStringLiteral("1.0.0"), QStringLiteral("1.1.0"), {});
    d.NeverShow();
    EXPECT_EQ(prefs->getInt(QStringLiteral("NEVER_SHOW_UPDATE")), 1);
    EXPECT_EQ(analytics.events.last().value.toString(), QStringLiteral("never"));
    EXPECT_FALSE(d.panel()->forward());
}

TEST(SafeArea, AnchorsFollowTheAreaAndChangeOnlyWhenItDoes)
{
    SafeAreaScript safe;
    int changes = 0;
    QObject::connect(&safe, &SafeAreaScript::anchorsChanged, [&] { ++changes; });
    safe.update(QRectF(0, 96, 1080, 1728), QSizeF(1080, 1920));
    // Anchors are fractions of the screen: 96 / 1920 is 0.05 and 1728 / 1920 is 0.9, which puts
    // the far edge at 0.95.
    EXPECT_DOUBLE_EQ(safe.anchors().y(), 0.05);
    EXPECT_DOUBLE_EQ(safe.anchors().y() + safe.anchors().height(), 0.95);
    EXPECT_DOUBLE_EQ(safe.anchors().width(), 1.0);
    // The same area again must not signal, so the count stays at the one change from the first
    // call.
    safe.update(QRectF(0, 96, 1080, 1728), QSizeF(1080, 1920));
    EXPECT_EQ(changes, 1);
}

TEST_F(ShellTest, TheUpdatePromptWaitsUntilTheImportantMessageIsClosed)
{
    Shell& shell = app->shell();
    shell.showImportantMessage(
        { 7, QStringLiteral("Servers are down until 14:00."), QString(), QStringLiteral("both"), {} });
    ASSERT_TRUE(shell.importantMessage().panel()->isOpen());

    shell.promptAppUpdate(QStringLiteral("1.0.0"), QStringLiteral("1.2.0"), QStringLiteral("Notes"));
    // The request is held and not dropped: dismissing the message below opens the prompt without a
    // second call.
    EXPECT_FALSE(shell.updateDialog().panel()->forward()) << "one dialog at a time on a first start";

    shell.importantMessage().dismiss();
    EXPECT_TRUE(shell.updateDialog().panel()->isOpen());
    EXPECT_TRUE(shell.updateDialog().versionText().contains(QLatin1String("1.2.0")));

    // Without a message open the prompt opens at once.
    shell.updateDialog().panel()->close();
    // A different version is used, and the earlier prompt is closed first, so the open panel comes
    // from this call.
    shell.promptAppUpdate(QStringLiteral("1.0.0"), QStringLiteral("1.3.0"), QStringLiteral("Notes"));
    EXPECT_TRUE(shell.updateDialog().panel()->isOpen());
}
