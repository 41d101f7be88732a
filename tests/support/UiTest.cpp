#include "support/UiTest.h"

#include "app/LoadingScript.h"
#include "app/Shell.h"
#include "root/App.h"
#include "root/Ui.h"
#include "root/Wiring.h"
#include "support/Spin.h"

namespace lantern::test {

void UiTest::SetUp()
{
    warnings = std::make_unique<QmlWarnings>();
    // A later start: the very first one opens the welcome dialog over everything.
    prefs->setInt(QStringLiteral("RATE_LAUNCHES"), 1);
    makeApp();
    wire();
    engine = loadUi(*app);
    ASSERT_FALSE(engine->rootObjects().isEmpty()) << warnings->text().toStdString();
    window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
    ASSERT_NE(window, nullptr);
    app->shell().loading().start();
    time.advance(500);
    // The app's own delays run on virtual time, which moves a frame per turn here.
    ASSERT_TRUE(spinUntil([&] { return app->shell().mainScreenHasStarted(); }, [&] { time.frames(1); }));
}

void UiTest::TearDown()
{
    engine.reset();
    EXPECT_TRUE(warnings->problems().isEmpty()) << warnings->text().toStdString();
    warnings.reset();
}

void UiTest::wire()
{
    wireAll(*app);
}

} // namespace lantern::test
