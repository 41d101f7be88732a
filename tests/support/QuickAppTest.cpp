/*
 * Brings up a wired app's views for a test, moves the test's clock to get past the loading screen,
 * and takes everything down again.
 */
#include "support/QuickAppTest.h"

#include "app/LoadingScript.h"
#include "root/Ui.h"
#include "support/Spin.h"

#include <QQuickWindow>

namespace lantern::test {

void QuickAppTest::startUi()
{
    ASSERT_NE(app, nullptr) << "wire an app first";
    engine = loadUi(*app);
    ASSERT_FALSE(engine->rootObjects().isEmpty()) << warnings->text().toStdString();
    window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
    ASSERT_NE(window, nullptr);
    probe.setWindow(window);
    app->shell().loading().start();
    time.advance(500);
    ASSERT_TRUE(spinUntil([&] { return app->shell().mainScreenHasStarted(); }));
}

void QuickAppTest::TearDown()
{
    // The engine goes first because its views were loaded from the app, and both go before the
    // check so that warnings raised during teardown count too.
    engine.reset();
    app.reset();
    EXPECT_TRUE(warnings->problems().isEmpty()) << warnings->text().toStdString();
    warnings.reset();
}

} // namespace lantern::test
