// Start-up with the real views offscreen: the main screen is compiled while the loading screen
// still waits, an engine that goes while it compiles leaves nothing behind, and the main screen
// is made in slices that let the events waiting between them run. Any QML warning fails a test.
#include "app/LoadingScript.h"
#include "app/Shell.h"
#include "root/MainScreenPreparation.h"
#include "root/SlicedIncubationController.h"
#include "root/Ui.h"
#include "root/Wiring.h"
#include "support/QmlWarnings.h"
#include "support/Spin.h"
#include "support/TestEnv.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickWindow>

using namespace lantern;
using lantern::test::LanternTest;
using lantern::test::spinUntil;

class StartupPreparationTest : public LanternTest {
protected:
    void SetUp() override
    {
        warnings = std::make_unique<lantern::test::QmlWarnings>();
        // A later start: the very first one opens the welcome dialog over everything.
        prefs->setInt(QStringLiteral("RATE_LAUNCHES"), 1);
        makeApp();
        wireAll(*app);
    }
    void TearDown() override
    {
        engine.reset();
        app.reset();
        EXPECT_TRUE(warnings->problems().isEmpty()) << warnings->text().toStdString();
        warnings.reset();
    }

    [[nodiscard]] MainScreenPreparation* preparation() const
    {
        auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().value(0));
        return window ? window->findChild<MainScreenPreparation*>() : nullptr;
    }

    std::unique_ptr<lantern::test::QmlWarnings> warnings;
    std::unique_ptr<QQmlApplicationEngine> engine;
};

TEST_F(StartupPreparationTest, TheMainScreenIsCompiledWhileTheLoadingScreenWaitsAndThenMadeFromIt)
{
    engine = loadUi(*app);
    ASSERT_NE(preparation(), nullptr);
    app->shell().loading().start();
    // Virtual time stands still, so the wait has not ended while the loading screen's frames go by.
    ASSERT_TRUE(spinUntil([&] {
        return preparation()->mainScreen() && preparation()->mainScreen()->status() != QQmlComponent::Loading;
    }));
    EXPECT_EQ(preparation()->mainScreen()->status(), QQmlComponent::Ready)
        << preparation()->mainScreen()->errorString().toStdString();
    EXPECT_FALSE(app->shell().loading().loadStarted());
    EXPECT_FALSE(app->shell().mainScreenHasStarted());

    time.advance(500);
    EXPECT_TRUE(app->shell().loading().loadStarted());
    ASSERT_TRUE(spinUntil([&] { return app->shell().mainScreenHasStarted(); }));
}

TEST_F(StartupPreparationTest, AnEngineThatGoesWhileTheMainScreenCompilesLeavesNothingBehind)
{
    engine = loadUi(*app);
    ASSERT_NE(preparation(), nullptr);
    preparation()->start();
    ASSERT_NE(preparation()->mainScreen(), nullptr);
    // The compile has only just been handed to the loader thread.
    engine.reset();
    // A second start on the same app compiles and shows the main screen as the first would have.
    engine = loadUi(*app);
    app->shell().loading().start();
    time.advance(500);
    ASSERT_TRUE(spinUntil([&] { return app->shell().mainScreenHasStarted(); }));
}

TEST(SlicedIncubationController, MakesALargeViewInSeveralSlicesWithWaitingEventsRunBetweenThem)
{
    QQmlEngine engine;
    SlicedIncubationController controller;
    engine.setIncubationController(&controller);
    // More items than one slice of half a frame makes.
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nItem { Repeater { model: 3000; Item { width: index } } }", QUrl());
    ASSERT_EQ(component.status(), QQmlComponent::Ready) << component.errorString().toStdString();
    QQmlIncubator incubator(QQmlIncubator::Asynchronous);
    component.create(incubator);
    ASSERT_FALSE(incubator.isReady());

    // Each event queued while the view is made runs before the next slice, so the events that
    // land between slices (frames, taps) are not held until the whole view is made.
    int eventsRun = 0;
    int eventsWhileMaking = 0;
    std::function<void()> queueOne = [&] {
        QMetaObject::invokeMethod(
            &controller,
            [&] {
                ++eventsRun;
                if (!incubator.isReady()) {
                    ++eventsWhileMaking;
                    queueOne();
                }
            },
            Qt::QueuedConnection);
    };
    queueOne();
    ASSERT_TRUE(spinUntil([&] { return incubator.isReady() || incubator.isError(); }));
    ASSERT_TRUE(incubator.isReady());
    EXPECT_GE(eventsWhileMaking, 2) << eventsRun;
    delete incubator.object();
}
