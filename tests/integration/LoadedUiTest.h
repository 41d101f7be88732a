#pragma once

#include "app/LoadingScript.h"
#include "root/Ui.h"
#include "root/Wiring.h"
#include "support/QmlWarnings.h"
#include "support/Spin.h"
#include "support/TestEnv.h"

#include <QQuickWindow>
#include <QTest>
#include <memory>

namespace lantern::test {

/// The whole app wired and its real QML loaded offscreen, past the loading screen: what a UI test
/// starts from. Any QML warning while the test runs fails it.
class LoadedUiTest : public LanternTest {
protected:
    void SetUp() override
    {
        warnings = std::make_unique<QmlWarnings>();
        // A later start: the very first one opens the welcome dialog over everything.
        prefs->setInt(QStringLiteral("RATE_LAUNCHES"), 1);
        makeApp();
        wired = std::make_unique<Wired>(wireAll(*app));
        engine = loadUi(*app);
        ASSERT_FALSE(engine->rootObjects().isEmpty()) << warnings->text().toStdString();
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        ASSERT_NE(window, nullptr);
        app->shell().loading().start();
        time.advance(500);
        ASSERT_TRUE(settle([&] { return app->shell().mainScreenHasStarted(); }));
    }
    void TearDown() override
    {
        engine.reset();
        EXPECT_TRUE(warnings->problems().isEmpty()) << warnings->text().toStdString();
        warnings.reset();
    }

    /// Runs the event loop until `done` holds; virtual time moves along so the app's own delays
    /// (which run on virtual time) pass too.
    template <class F> bool settle(F done)
    {
        return spinUntil(done, [this] { time.frames(1); });
    }
    void pressBack() { QTest::keyClick(window, Qt::Key_Escape); }

    std::unique_ptr<QmlWarnings> warnings;
    std::unique_ptr<Wired> wired;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
};

} // namespace lantern::test
