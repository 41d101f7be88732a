// The ad scheduler on the demo service in the real QML offscreen: the dialog opens when the mark
// has passed, a tap on the skippable ad plays the placeholder full screen, its button skips only
// once it may, and the menu's label then says when the next ad is due.
#include "app/LoadingScript.h"
#include "app/Panel.h"
#include "app/Shell.h"
#include "platform/DemoAdService.h"
#include "root/Ui.h"
#include "root/Wiring.h"
#include "services/ads/AdControllerScript.h"
#include "support/QmlWarnings.h"
#include "support/Spin.h"
#include "support/TestEnv.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace lantern;
using lantern::test::LanternTest;

namespace {

// Depth-first search that returns the first match in child order. A hidden item ends the search of
// its whole branch, so a named item that is loaded but not visible counts as absent. The result is
// null when nothing matches.
QQuickItem* findShown(QQuickItem* item, const QString& name)
{
    if (!item->isVisible()) {
        return nullptr;
    }
    if (item->objectName() == name) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findShown(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

class DemoAdUiTest : public LanternTest {
protected:
    template <class F> bool spin(F done)
    {
        return lantern::test::spinUntil(done, [this] { time.frames(1); });
    }
    QQuickItem* shown(const char* name) const { return findShown(window->contentItem(), QString::fromLatin1(name)); }
    void tap(const char* name)
    {
        QQuickItem* item = nullptr;
        // Each pass looks the item up again, so the pointer kept is the one from the last pass. It
        // must also be enabled, because a disabled item would not take the click.
        ASSERT_TRUE(spin([&] { return (item = shown(name)) != nullptr && item->isEnabled(); })) << name;
        bool drawn = false;
        const auto c = QObject::connect(window, &QQuickWindow::frameSwapped, [&drawn] { drawn = true; });
        // An idle scene may draw nothing, so a frame is asked for. The position is read only after
        // that frame, when layout has been applied.
        window->update();
        ASSERT_TRUE(spin([&] { return drawn; }));
        QObject::disconnect(c);
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, at.toPoint());
    }

    // Declared before the engine so that it is destroyed after it and can still collect warnings.
    std::unique_ptr<lantern::test::QmlWarnings> warnings;
    std::unique_ptr<QQmlApplicationEngine> engine;
    // Belongs to the engine as its root object, so it is not usable after engine.reset().
    QQuickWindow* window = nullptr;
};

TEST_F(DemoAdUiTest, TheDialogThePlaceholderAndItsSkipWorkByTouch)
{
    warnings = std::make_unique<lantern::test::QmlWarnings>();
    settings.set(QStringLiteral("adService"), QStringLiteral("demo"));
    prefs->setInt(QStringLiteral("RATE_LAUNCHES"), 4);
    prefs->setInt(QStringLiteral("AFL"), 0);
    makeApp();
    const Wired wired = wireAll(*app);
    AdControllerScript& ads = wired.ads.controller;
    engine = loadUi(*app);
    // A QML file that fails to load leaves no root object, and the collected warnings then tell
    // why.
    ASSERT_FALSE(engine->rootObjects().isEmpty()) << warnings->text().toStdString();
    window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
    window->resize(360, 640);
    app->shell().loading().start();
    time.advance(500);
    ASSERT_TRUE(spin([&] { return app->shell().mainScreenHasStarted(); }));

    time.advance(7 * 60 * 1000);
    ASSERT_TRUE(spin([&] { return ads.dialogPanel()->isOpen(); }));
    tap("regularAdButton");
    // Waiting for the button as well as the state lets the next line use the lookup without a null
    // check.
    ASSERT_TRUE(spin([&] { return ads.demoAd()->playing() && shown("demoAdSkip") != nullptr; }));
    EXPECT_FALSE(shown("demoAdSkip")->isEnabled()) << "the skippable ad cannot be skipped at once";

    // The frames spent waiting have already used some of the delay, so the full delay from here
    // surely passes the mark.
    time.advance(DemoAdService::kSkippableAfterSeconds * 1000);
    tap("demoAdSkip");
    ASSERT_TRUE(spin([&] { return !ads.demoAd()->playing() && shown("demoAdSkip") == nullptr; }));
    ASSERT_TRUE(spin([&] { return shown("nextAdLabel") != nullptr; }));
    // Only the start is compared, so the time that follows may vary.
    EXPECT_TRUE(shown("nextAdLabel")->property("text").toString().startsWith(QStringLiteral("Next Ad in about")));
    ASSERT_TRUE(spin([&] { return shown("rewardBoxButton") != nullptr; })) << "the reward box offers the long ad early";

    // The engine goes first so that warnings raised while the QML is torn down are counted too.
    engine.reset();
    EXPECT_TRUE(warnings->problems().isEmpty()) << warnings->text().toStdString();
}
