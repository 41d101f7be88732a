// Every registered panel, both mode menus and the shell's dialogs, shown in the real QML offscreen
// at a small phone, a large phone, a phone in landscape and a tablet: nothing may stick out of the
// window or its scroll area, no text may be cut without eliding, and every control carries an
// accessible role, name and press action. Any QML warning fails the test too.
#include "app/DialogPanelScript.h"
#include "app/ImportantMessageDialogScript.h"
#include "app/LoadingScript.h"
#include "app/MainMenuScript.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "app/PanelStackHandler.h"
#include "app/UpdateDialogScript.h"
#include "app/links/RateMeScript.h"
#include "platform/QmlInstances.h"
#include "pve/missions/QELController.h"
#include "root/Ui.h"
#include "root/Wiring.h"
#include "services/ads/AdControllerScript.h"
#include "support/ItemAudit.h"
#include "support/QmlWarnings.h"
#include "support/QuickProbe.h"
#include "support/Spin.h"
#include "support/TestEnv.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>

using namespace lantern;
using lantern::test::ItemAudit;
using lantern::test::LanternTest;

namespace {

const QString kLongText = QStringLiteral(
    "<b>How it works</b>\nThe list shows every mission of the day with its rewards. Missions that run out soon are "
    "listed first. A mission with a reward you follow is marked. Tap a mission for more. ")
                              .repeated(6);

struct Shown {
    QString name;
    QQuickItem* view = nullptr;
};

} // namespace

// Names the window size in test output.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << "x" << size.height();
}
QT_END_NAMESPACE

class PanelLayoutTest : public LanternTest, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        QAccessible::setActive(true);
        warnings = std::make_unique<lantern::test::QmlWarnings>();
        settings.set(QStringLiteral("missionFeedUrl"), QStringLiteral("https://feed.test/missiondata.json"));
        settings.set(QStringLiteral("llamaUrl"), QStringLiteral("https://feed.test/llama.json"));
        http.respond(QStringLiteral("https://feed.test/missiondata.json"),
            fixture(QStringLiteral("missions/feed-four-zones.json")));
        http.respond(QStringLiteral("https://feed.test/llama.json"), fixture(QStringLiteral("missions/llama.json")));
        makeApp();
        wireAll(*app);
        engine = loadUi(*app);
        ASSERT_FALSE(engine->rootObjects().isEmpty()) << warnings->text().toStdString();
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        ASSERT_NE(window, nullptr);
        window->resize(GetParam());
        app->shell().loading().start();
        time.advance(500);
        ASSERT_TRUE(spin([&] { return app->shell().mainScreenHasStarted(); }));
        ASSERT_TRUE(spin([&] { return app->shell().metrics().windowSize() == QSizeF(GetParam()); }));
        // The main screen is made asynchronously; a panel's view is made when it first opens.
        ASSERT_TRUE(spin([&] { return menuView() != nullptr; }));
        settle();
    }
    QQuickItem* menuView() const { return ItemAudit::named(window->contentItem(), QStringLiteral("mainMenu")); }
    void TearDown() override
    {
        engine.reset();
        app.reset();
        EXPECT_TRUE(warnings->problems().isEmpty()) << warnings->text().toStdString();
        warnings.reset();
    }

    template <class F> bool spin(F done)
    {
        return lantern::test::spinUntil(done, [this] { time.frames(1); });
    }
    /// Waits until the engine has made everything (a view's delegates are made a few per frame,
    /// and a slow build is still making tiles), then lets the window lay out and draw a frame, so
    /// sizes are the ones the screen shows.
    void settle()
    {
        const lantern::test::QuickProbe probe(window);
        spin([&] { return probe.made(); });
        for (int i = 0; i < 3; ++i) {
            bool drawn = false;
            const auto c = QObject::connect(window, &QQuickWindow::frameSwapped, [&drawn] { drawn = true; });
            window->update();
            spin([&] { return drawn; });
            QObject::disconnect(c);
        }
    }
    /// The outermost item that shows `panel`.
    QQuickItem* viewOf(const Panel* panel) const { return ItemAudit::viewOf(window->contentItem(), panel); }
    void closeAll()
    {
        while (app->shell().panels().depth() > 0) {
            app->shell().panels().backPressed();
        }
        spin([&] {
            for (const auto& entry : app->shell().registry().entries()) {
                if (!entry.panel->atRest()) return false;
            }
            return true;
        });
    }
    /// Opens `panel` by `open`, waits until it rests open and hands its view to `check`.
    void showPanel(const QString& name, Panel* panel, const std::function<void()>& open,
        const std::function<void(const Shown&)>& check)
    {
        SCOPED_TRACE(name.toStdString());
        open();
        QQuickItem* view = nullptr;
        ASSERT_TRUE(spin([&] { return (view = viewOf(panel)) != nullptr; })) << "has no view";
        ASSERT_TRUE(spin([&] { return panel->isOpen(); })) << "did not open";
        // A page's slide runs on the animation clock: wait until it has fully come in.
        ASSERT_TRUE(spin([&] {
            const QVariant position = view->property("position");
            return !position.isValid() || position.toReal() >= 1.0;
        })) << "did not slide in";
        settle();
        check({ name, view });
        closeAll();
    }
    /// Every view a player can reach: the two menus, each registered panel and the dialogs.
    void forEachView(const std::function<void(const Shown&)>& check)
    {
        MainMenuScript& menu = app->shell().mainMenu();
        for (bool pve : { true, false }) {
            if (menu.pveMenu() != pve) {
                menu.switchMenu();
            }
            settle();
            check({ pve ? QStringLiteral("PvE menu") : QStringLiteral("PvP menu"), menuView() });
        }
        for (const auto& entry : app->shell().registry().entries()) {
            showPanel(
                entry.name, entry.panel, [&] { app->shell().registry().openByName(entry.name); }, check);
        }
        Shell& shell = app->shell();
        showPanel(
            QStringLiteral("information dialog"), shell.infoDialog().panel(),
            [&] { shell.infoDialog().showPanel(QStringLiteral("Mission Alerts Help"), kLongText); }, check);
        showPanel(
            QStringLiteral("update prompt"), shell.updateDialog().panel(),
            [&] { shell.updateDialog().ShowDialog(QStringLiteral("1.0.0"), QStringLiteral("1.2.0"), kLongText); },
            check);
        showPanel(
            QStringLiteral("important message"), shell.importantMessage().panel(),
            [&] {
                shell.importantMessage().showIfNeeded(
                    { 7, QStringLiteral("Servers are down for maintenance until 14:00."),
                        QStringLiteral("https://skarveld.example/status"), QStringLiteral("both"), QString() });
            },
            check);
        showPanel(
            QStringLiteral("welcome dialog"), shell.mainMenu().welcomeDialog(), [&] { shell.mainMenu().showWelcome(); },
            check);
        auto* ads = QmlInstances::lookup<AdControllerScript>(engine.get());
        showPanel(
            QStringLiteral("ad dialog"), ads->dialogPanel(),
            [&] {
                ads->initDialog();
                ads->dialogPanel()->open();
            },
            check);
        auto* rate = QmlInstances::lookup<RateMeScript>(engine.get());
        showPanel(
            QStringLiteral("share alert"), rate->shareAlertPanel(), [&] { rate->ShareButtonClicked(); }, check);
        showPanel(
            QStringLiteral("store review question"), rate->reviewPanel(), [&] { rate->showRateDialog(); }, check);
    }

    std::unique_ptr<lantern::test::QmlWarnings> warnings;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
};

TEST_P(PanelLayoutTest, EveryViewFitsItsWindow)
{
    const QRectF bounds(QPointF(0, 0), QSizeF(GetParam()));
    forEachView([&](const Shown& shown) {
        const QStringList problems = ItemAudit::overflowing(shown.view, bounds);
        EXPECT_TRUE(problems.isEmpty()) << shown.name.toStdString() << ":\n  "
                                        << problems.join(QStringLiteral("\n  ")).toStdString();
    });
}

TEST_P(PanelLayoutTest, EveryControlHasAnAccessibleName)
{
    forEachView([&](const Shown& shown) {
        const QStringList problems = ItemAudit::unnamedControls(shown.view);
        EXPECT_TRUE(problems.isEmpty()) << shown.name.toStdString() << ":\n  "
                                        << problems.join(QStringLiteral("\n  ")).toStdString();
    });
}

TEST_P(PanelLayoutTest, TheMissionErrorAndRetryStatesFit)
{
    // With no server the status holds the error, the backup's next try and the busy sign at once.
    const QString refused = QStringLiteral("Connection refused");
    http.fail(QStringLiteral("https://feed.test/missiondata.json"), refused,
        "<html><body>Bad gateway at https://feed.test/missiondata.json?t=638712345678901234</body></html>", 502);
    http.fail(QStringLiteral("https://feed.test/llama.json"),
        QStringLiteral("Error transferring https://feed.test/llama.json?tick=638712345678901234 - server replied: "
                       "Bad Gateway"));
    http.fail(settings.get(QStringLiteral("missionBackupUrl")), refused);
    Panel* panel = nullptr;
    for (const auto& entry : app->shell().registry().entries()) {
        if (entry.name == QLatin1String("missions")) panel = entry.panel;
    }
    ASSERT_NE(panel, nullptr);
    showPanel(
        QStringLiteral("missions without a server"), panel,
        [&] { app->shell().registry().openByName(QStringLiteral("missions")); },
        [&](const Shown& shown) {
            auto* c = qobject_cast<QELController*>(app->shell().registry().entries().front().controller);
            for (const auto& entry : app->shell().registry().entries()) {
                if (entry.panel == panel) c = qobject_cast<QELController*>(entry.controller);
            }
            ASSERT_NE(c, nullptr);
            ASSERT_TRUE(spin([&] { return c->statusPhase() == QLatin1String("retrying"); }));
            settle();
            const QRectF bounds(QPointF(0, 0), QSizeF(GetParam()));
            const QStringList problems = ItemAudit::overflowing(shown.view, bounds);
            EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("\n  ")).toStdString();
            const QStringList unnamed = ItemAudit::unnamedControls(shown.view);
            EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral("\n  ")).toStdString();
        });
}

INSTANTIATE_TEST_SUITE_P(Sizes, PanelLayoutTest,
    ::testing::Values(QSize(360, 640), QSize(450, 800), QSize(800, 450), QSize(1200, 1600)),
    [](const ::testing::TestParamInfo<QSize>& info) {
        return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
    });
