/*
 * Checks that the settings object reads its switches from the preferences, passes the screen ones
 * on to the window and stores what is toggled. The fixture gives the scripts one shared
 * preferences store and a window that records its calls, so a test can compare which calls came
 * and in what order. Making a second script on the same store stands for the next start of the
 * app. The last test leaves the fixture out and drives the desktop window control directly.
 */
#include "app/settings/SettingsScript.h"

#include "app/Panel.h"
#include "platform/WindowControl.h"
#include "support/TestEnv.h"

using namespace lantern;
using lantern::test::LanternTest;

namespace {

/// Records what the settings asked of the screen; the orientation is what the test says.
struct RecordingWindow final : WindowControl {
    Orientation current = Orientation::Portrait;
    QStringList calls;
    // A bool prints as 0 or 1 here, so turning full screen on is recorded as fullScreen=1.
    void setFullScreen(bool on) override { calls << QStringLiteral("fullScreen=%1").arg(on); }
    void setLandscapeAllowed(bool allowed) override { calls << QStringLiteral("landscape=%1").arg(allowed); }
    [[nodiscard]] Orientation orientation() const override { return current; }
    void turnToPortrait() override
    {
        calls << QStringLiteral("portrait");
        // The orientation follows the request, so a later orientation() call sees the turn.
        current = Orientation::Portrait;
    }
    void setFramePacing(int fps) override { calls << QStringLiteral("fps=%1").arg(fps); }
};

class SettingsTestBase : public LanternTest {
protected:
    SettingsTestBase()
    {
        // The app has to exist before its shell can make the panel.
        makeApp();
        panel = app->shell().makePanel(QStringLiteral("SettingsPanel"));
    }
    // A new script over the same prefs, window and panel, so stored values and recorded calls
    // carry over from one script to the next.
    std::unique_ptr<SettingsScript> make() { return std::make_unique<SettingsScript>(*prefs, window, panel); }
    RecordingWindow window;
    Panel* panel = nullptr;
};

} // namespace

TEST_F(SettingsTestBase, FirstStartHasEverythingOnPortraitLockedAndFullScreen)
{
    auto s = make();
    s->start();
    EXPECT_EQ(window.calls,
        (QStringList { QStringLiteral("fps=30"), QStringLiteral("landscape=0"), QStringLiteral("fullScreen=1") }));
    EXPECT_TRUE(s->orientLocked());
    EXPECT_TRUE(s->fullScreen());
    EXPECT_TRUE(s->newsRefresh());
    EXPECT_FALSE(prefs->hasKey(QStringLiteral("FULL_SCREEN"))) << "defaults are read, not written";

    s->refreshAndShow();
    EXPECT_TRUE(panel->isOpen());
}

TEST_F(SettingsTestBase, TogglesPersistAndTheScreenOnesApplyAtOnceAndAtTheNextStart)
{
    auto s = make();
    s->start();
    // Drops what start() recorded, so the check below sees only the toggles' calls.
    window.calls.clear();

    s->orientationToggled(false);
    s->fsToggled(false);
    s->newsToggled(false);
    EXPECT_EQ(window.calls, (QStringList { QStringLiteral("landscape=1"), QStringLiteral("fullScreen=0") }))
        << "the news setting waits for the next start";
    // The fallback of -1 tells a stored 0 apart from a missing key.
    EXPECT_EQ(prefs->getInt(QStringLiteral("ORIENT_LOCKED"), -1), 0);
    EXPECT_EQ(prefs->getInt(QStringLiteral("FULL_SCREEN"), -1), 0);
    EXPECT_EQ(prefs->getInt(QStringLiteral("AUTO_NEWS"), -1), 0);
    EXPECT_FALSE(s->isSettingEnabled(QStringLiteral("AUTO_NEWS")));

    window.calls.clear();
    auto next = make();
    next->start();
    EXPECT_EQ(window.calls,
        (QStringList { QStringLiteral("fps=30"), QStringLiteral("landscape=1"), QStringLiteral("fullScreen=0") }));
    EXPECT_FALSE(next->orientLocked());
    EXPECT_FALSE(next->fullScreen());
    EXPECT_FALSE(next->newsRefresh());
}

TEST_F(SettingsTestBase, LockingTurnsLandscapeLeftBackToPortraitButLeavesLandscapeRight)
{
    prefs->setInt(QStringLiteral("ORIENT_LOCKED"), 0);
    auto s = make();
    s->start();

    const struct {
        WindowControl::Orientation at;
        QStringList calls;
    } cases[] = {
        { WindowControl::Orientation::LandscapeLeft, { QStringLiteral("landscape=0"), QStringLiteral("portrait") } },
        { WindowControl::Orientation::LandscapeRight, { QStringLiteral("landscape=0") } },
        { WindowControl::Orientation::Portrait, { QStringLiteral("landscape=0") } },
    };
    for (const auto& c : cases) {
        // Unlocking first gives each round a real change to locked; the call it makes is cleared
        // before the locking is recorded.
        s->orientationToggled(false);
        window.current = c.at;
        window.calls.clear();
        s->orientationToggled(true);
        EXPECT_EQ(window.calls, c.calls) << int(c.at);
    }
}

TEST_F(SettingsTestBase, OnlyAStoredOneCountsAsOn)
{
    // 2 is neither off nor on as the toggles store it. It has to read as off, so a test for
    // non-zero would fail here, while a missing key reads as on.
    prefs->setInt(QStringLiteral("AUTO_NEWS"), 2);
    auto s = make();
    EXPECT_FALSE(s->isSettingEnabled(QStringLiteral("AUTO_NEWS")));
    EXPECT_TRUE(s->isSettingEnabled(QStringLiteral("SOMETHING_UNSET")));
    s->setSettingsEnabled(QStringLiteral("AUTO_NEWS"), true);
    EXPECT_EQ(prefs->getInt(QStringLiteral("AUTO_NEWS")), 1);
}

TEST(DesktopWindow, LeavesAnOffscreenWindowAloneButPacesFrames)
{
    int paced = 0;
    DesktopWindowControl control([&paced](int fps) { paced = fps; });
    control.setFullScreen(true);
    control.turnToPortrait();
    EXPECT_EQ(DesktopWindowControl::realWindow(), nullptr);
    EXPECT_EQ(control.orientation(), WindowControl::Orientation::Portrait);
    control.setFramePacing(30);
    EXPECT_EQ(paced, 30);
}
