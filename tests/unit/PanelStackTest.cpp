/*
 * Drives panels by hand and checks what the stack does to the ones beneath: which are hidden,
 * which take touches and when the main menu is enabled. Panels report to the stack they were built
 * with, and the stack asks the recording device to leave the app when back finds nothing to close.
 * Unless set to animate, a panel is stacked as soon as open is called.
 */
#include "app/Panel.h"
#include "app/PanelStackHandler.h"
#include "support/TestEnv.h"

using namespace lantern;
using lantern::test::LanternTest;

class PanelStackTest : public LanternTest {
protected:
    // Declared before the panels, which hold its address, so it is built first and destroyed last.
    PanelStackHandler stack { &device };
    Panel a { QStringLiteral("Heroes"), &stack };
    Panel b { QStringLiteral("HeroDetail"), &stack };
    // The endings -IsDialog and -NoBack in the names are what make these two behave differently
    // from the plain panels.
    Panel dialog { QStringLiteral("Info-IsDialog"), &stack };
    Panel noBack { QStringLiteral("Ticker-NoBack"), &stack };
};

TEST_F(PanelStackTest, APlainPanelOverAnotherHidesItAndBackShowsItAgain)
{
    a.open();
    b.open();
    ASSERT_EQ(stack.depth(), 2);
    EXPECT_EQ(a.opacity(), 0.0);
    EXPECT_FALSE(a.touchable());
    EXPECT_FALSE(stack.mainMenuEnabled());

    stack.backPressed();
    EXPECT_EQ(stack.depth(), 1);
    EXPECT_FALSE(b.forward());
    EXPECT_EQ(a.opacity(), 1.0);
    EXPECT_TRUE(a.touchable());
    EXPECT_TRUE(log.has(QStringLiteral("Forward: HeroDetail")));
    EXPECT_TRUE(log.has(QStringLiteral("Hiding Panels")));

    stack.backPressed();
    EXPECT_EQ(stack.depth(), 0);
    EXPECT_TRUE(stack.mainMenuEnabled());
    EXPECT_EQ(device.leaves, 0);
    // With the stack empty, one more back leaves the app.
    stack.backPressed();
    EXPECT_EQ(device.leaves, 1);
}

TEST_F(PanelStackTest, ADialogLeavesThePanelBeneathVisible)
{
    a.open();
    dialog.open();
    EXPECT_EQ(stack.depth(), 2);
    EXPECT_EQ(a.opacity(), 1.0);
    EXPECT_TRUE(a.touchable());
}

TEST_F(PanelStackTest, NoBackPanelsAreNeverStackedOrClosedByBack)
{
    noBack.open();
    EXPECT_EQ(stack.depth(), 0);
    // Back passes over the open panel as if nothing were there, so the app is left at once.
    stack.backPressed();
    EXPECT_TRUE(noBack.isOpen());
    EXPECT_EQ(device.leaves, 1);
}

TEST_F(PanelStackTest, ClosingStartsUnstackAtOnceAndOpeningTwiceStacksOnce)
{
    // Animated, the panel needs transitionFinished to reach its open end.
    a.setAnimated(true);
    a.startTransition();
    EXPECT_EQ(stack.depth(), 0) << "an opening panel is stacked only at its open end";
    a.transitionFinished();
    EXPECT_EQ(stack.depth(), 1);
    // Reports the same panel again directly; the stack logs an error and keeps its one entry.
    stack.onForward(&a);
    EXPECT_EQ(stack.depth(), 1);
    EXPECT_TRUE(log.has(QStringLiteral("Error, can't exist twice in stack")));
    // Closing takes effect at the start of the transition, with no transitionFinished needed.
    a.startTransition();
    EXPECT_EQ(stack.depth(), 0);
    EXPECT_TRUE(log.has(QStringLiteral("Backward: Heroes popped")));
}

TEST_F(PanelStackTest, ClosingAPanelThatIsNotOnTopLeavesTheStack)
{
    a.open();
    b.open();
    // Here a lies beneath b, so its entry stays, and the log line lacks the word "popped".
    a.startTransition();
    EXPECT_EQ(stack.depth(), 2);
    EXPECT_TRUE(log.has(QStringLiteral("Backward: Heroes")));
    EXPECT_EQ(b.opacity(), 1.0);
}

TEST_F(PanelStackTest, BackNeverReopensAStackedPanelThatWasClosedBeneathTheTop)
{
    a.open();
    b.open();
    a.close();
    // Two presses clear both entries, and a must stay closed although b above it has gone.
    stack.backPressed();
    stack.backPressed();
    EXPECT_FALSE(a.forward());
    EXPECT_EQ(stack.depth(), 0);
    EXPECT_TRUE(stack.mainMenuEnabled());
}

TEST_F(PanelStackTest, ShowNextTopAlsoShowsTheSecondPanel)
{
    stack.showNextTop = true;
    a.open();
    b.open();
    dialog.open();
    // Closing the dialog leaves b on top, and a, which b had hidden, becomes visible again as the
    // second panel.
    stack.backPressed();
    EXPECT_EQ(a.opacity(), 1.0);
    EXPECT_FALSE(a.touchable()) << "the second panel's touches are left as they are";
}

TEST_F(PanelStackTest, APanelWantsItsViewFromItsFirstOpeningOnBeforeTheStackHearsOfIt)
{
    EXPECT_FALSE(a.viewWanted());
    bool wantedWhenStarted = false;
    // Read inside the signal, so viewWanted has to be set before forwardChanged is sent.
    QObject::connect(&a, &Panel::forwardChanged, [&] { wantedWhenStarted = a.viewWanted(); });
    int wantedSignals = 0;
    QObject::connect(&a, &Panel::viewWantedChanged, [&] { ++wantedSignals; });

    a.open();
    EXPECT_TRUE(wantedWhenStarted) << "the view must exist to play the opening";
    a.close();
    EXPECT_TRUE(a.viewWanted()) << "a made view is kept";
    a.open();
    // Opened twice but signalled once, since closing doesn't take the wish back.
    EXPECT_EQ(wantedSignals, 1);
    EXPECT_FALSE(b.viewWanted()) << "a panel never opened needs no view";
}
