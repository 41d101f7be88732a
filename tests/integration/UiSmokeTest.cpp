// Loads the real QML offscreen with every subsystem wired, opens every registered panel and
// closes it with the back key. Any QML warning or error fails the test.
#include "app/DialogPanelScript.h"
#include "app/LoadingScript.h"
#include "app/MainMenuScript.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "app/PanelStackHandler.h"
#include "root/Ui.h"
#include "root/Wiring.h"
#include "support/QmlWarnings.h"
#include "support/Spin.h"
#include "support/TestEnv.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

using namespace lantern;
using lantern::test::LanternTest;

namespace {

// Runs the event loop until `done` holds; virtual time moves along so the app's own delays
// (which run on virtual time) pass too.
template <class F> bool spinUntil(lantern::test::VirtualTime& time, F done)
{
    return lantern::test::spinUntil(done, [&time] { time.frames(1); });
}

} // namespace

class UiSmokeTest : public LanternTest {
protected:
    void SetUp() override
    {
        warnings = std::make_unique<lantern::test::QmlWarnings>();
        makeApp();
        wireAll(*app);
        engine = loadUi(*app);
        ASSERT_FALSE(engine->rootObjects().isEmpty()) << warnings->text().toStdString();
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        ASSERT_NE(window, nullptr);
        app->shell().loading().start();
        time.advance(500);
        ASSERT_TRUE(spinUntil(time, [&] { return app->shell().mainScreenHasStarted(); }));
    }
    void TearDown() override
    {
        engine.reset();
        EXPECT_TRUE(warnings->problems().isEmpty()) << warnings->text().toStdString();
        warnings.reset();
    }
    void pressBack() { QTest::keyClick(window, Qt::Key_Escape); }

    std::unique_ptr<lantern::test::QmlWarnings> warnings;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
};

TEST_F(UiSmokeTest, TheInformationDialogOpensAndTheBackKeyClosesIt)
{
    app->shell().infoDialog().showPanel(QStringLiteral("Mission Help"), QStringLiteral("<b>Body</b>"));
    ASSERT_TRUE(spinUntil(time, [&] { return app->shell().infoDialog().panel()->isOpen(); }));
    EXPECT_EQ(app->shell().panels().depth(), 1);
    pressBack();
    ASSERT_TRUE(spinUntil(time, [&] { return app->shell().infoDialog().panel()->atRest(); }));
    EXPECT_FALSE(app->shell().infoDialog().panel()->forward());
    EXPECT_EQ(app->shell().panels().depth(), 0);
}

TEST_F(UiSmokeTest, EveryRegisteredPanelOpensAndClosesWithTheBackKey)
{
    for (const auto& entry : app->shell().registry().entries()) {
        SCOPED_TRACE(entry.name.toStdString());
        ASSERT_TRUE(app->shell().registry().openByName(entry.name));
        ASSERT_TRUE(spinUntil(time, [&] { return entry.panel->isOpen(); })) << "panel did not open";
        pressBack();
        ASSERT_TRUE(spinUntil(time, [&] { return entry.panel->atRest() && !entry.panel->forward(); }))
            << "panel did not close";
        // Close whatever the panel opened on its own (a help dialog, say).
        while (app->shell().panels().depth() > 0) {
            app->shell().panels().backPressed();
        }
    }
}

TEST_F(UiSmokeTest, TheModeTitleSwitchesTheMenu)
{
    const bool before = app->shell().mainMenu().pveMenu();
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(window->width() / 2, 40));
    ASSERT_TRUE(spinUntil(time, [&] { return app->shell().mainMenu().pveMenu() != before; }));
}
