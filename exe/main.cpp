// The composition root: builds the platform services, wires the subsystems and loads the views.
#include "app/LoadingScript.h"
#include "app/MainMenuScript.h"
#include "app/PanelRegistry.h"
#include "app/Shell.h"
#include "app/settings/SettingsScript.h"
#include "platform/Clock.h"
#include "platform/DesktopLinkRelay.h"
#include "platform/Device.h"
#include "platform/FileStore.h"
#include "platform/FreedesktopNotificationPresenter.h"
#include "platform/JsonLinesAnalyticsSink.h"
#include "platform/Log.h"
#include "platform/NotificationPermission.h"
#include "platform/NtfyPushService.h"
#include "platform/PrefStore.h"
#include "platform/QtHttpClient.h"
#include "platform/ResidentMemory.h"
#include "platform/RootRewritingHttpClient.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"
#include "root/App.h"
#include "root/AppOptions.h"
#include "root/SelfTest.h"
#include "root/Ui.h"
#include "root/Wiring.h"
#include "services/FirebaseControl.h"
#include "services/backup/PlayerDataCommand.h"
#include "services/backup/PlayerDataService.h"

#include <QDBusConnection>
#include <QDir>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <memory>

using namespace lantern;

namespace {

// Returns 2 so that main can report a start-up failure and leave in a single return statement. A
// failed screenshot exits with 1 instead, so a script can tell the two apart.
int fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 2;
}

// Applies the sources from weakest to strongest: the settings file, then the server option, then
// each --set pair in the order given, so a later one overrides an earlier one. The first failure
// stops the rest and leaves its message in error. Settings may be partly changed by then, so the
// caller must not go on with them.
bool applySettings(const AppOptions& options, Settings& settings, QString* error)
{
    if (!options.settingsFile.isEmpty() && !settings.loadFile(options.settingsFile, error)) {
        return false;
    }
    if (!options.server.isEmpty()) {
        settings.setServerBase(options.server);
    }
    for (const QString& pair : options.sets) {
        // Splits at the first equals sign only, so "a=b=c" sets "a" to "b=c". A pair with no sign
        // gives -1 and one with an empty key gives 0, and both are refused along with unknown
        // keys.
        const auto eq = pair.indexOf(QLatin1Char('='));
        if (eq <= 0 || !settings.contains(pair.left(eq))) {
            *error = QStringLiteral("Unknown setting in --set %1").arg(pair);
            return false;
        }
        QString why;
        if (!settings.apply(pair.left(eq), pair.mid(eq + 1), &why)) {
            *error = QStringLiteral("%1 in --set %2").arg(why, pair);
            return false;
        }
    }
    // Checked once after all sources are in, so it judges the final values and not a state that a
    // later --set would have changed.
    return settings.checkExpansions(error);
}

// After start-up: the requested mode and panel, the screenshot, the timed quit.
void runAutomation(App& app, const AppOptions& options, QQmlApplicationEngine& engine)
{
    // The app owns the timer, which looks every 50 ms for the main screen to have started. The
    // lambda copies options because it runs after this function has returned. The app and the
    // engine are held by reference and must outlive the event loop, as they do in main.
    auto* poll = new QTimer(&app);
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, &app, [&app, &engine, options, poll] {
        Shell& shell = app.shell();
        if (!shell.mainScreenHasStarted()) {
            return;
        }
        // Stopped first so the steps below run once. The deletion is deferred because this code
        // runs inside the timer's own signal, and deleting it here would destroy the lambda and
        // the options it holds.
        poll->stop();
        poll->deleteLater();
        // The menu is switched only when the other one is showing, so asking for the mode already
        // shown changes nothing. Any other mode text, or none, leaves the menu as it is.
        if (options.mode == QLatin1String("pvp") && shell.mainMenu().pveMenu()) {
            shell.mainMenu().switchMenu();
        } else if (options.mode == QLatin1String("pve") && !shell.mainMenu().pveMenu()) {
            shell.mainMenu().switchMenu();
        }
        if (!options.open.isEmpty() && !shell.registry().openByName(options.open)) {
            Log::error(QStringLiteral("app"), QStringLiteral("No panel named %1").arg(options.open));
        }
        if (!options.screenshot.isEmpty()) {
            // A negative delay means none was given and becomes 1500 ms. An explicit 0 is kept and
            // takes the picture on the next pass of the event loop.
            const int delay = options.screenshotDelayMs >= 0 ? options.screenshotDelayMs : 1500;
            QTimer::singleShot(delay, &app, [&engine, options] {
                auto* window = engine.rootObjects().isEmpty()
                    ? nullptr
                    : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
                // A missing window counts as a failed screenshot, since the grab is skipped when
                // the pointer is null.
                const bool ok = window && window->grabWindow().save(options.screenshot);
                Log::info(QStringLiteral("app"),
                    ok ? QStringLiteral("Screenshot written: %1").arg(options.screenshot)
                       : QStringLiteral("Screenshot failed: %1").arg(options.screenshot));
                // Without a timed quit the screenshot ends the run, and its exit code tells
                // whether the file was saved. With one, the timer set in main decides when to
                // leave.
                if (options.quitAfterMs < 0) {
                    QCoreApplication::exit(ok ? 0 : 1);
                }
            });
        }
    });
    poll->start();
}

// Nanoseconds on the monotonic clock, which the start-up benchmark reads too, so the two
// processes' figures share one time line.
long long monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Widened before multiplying so the product is computed in 64 bits. For example, 2 s and 5 ns
    // give 2000000005.
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void printProbe(const char* word, long long value, long long atNs)
{
    // One line per figure: the word, the value, then the time it was taken. It is flushed at once
    // because stdout is buffered when it goes to a pipe, and the reader would otherwise get the
    // line late.
    std::printf("%s %lld %lld\n", word, value, atNs);
    std::fflush(stdout);
}

// For the start-up benchmark: the loading screen's wait ("WAIT_NS"), the main menu's first frame
// with the resident memory then ("FIRST_MENU_FRAME"), the memory once start-up has settled a
// second later ("SETTLED"), and the memory after every panel has been opened ("ALL_PANELS").
// The first menu frame is the first frame swapped whose scene was synchronised after the main
// screen had started, so it is marked exactly rather than found by polling.
void startStartupProbe(App& app, QQmlApplicationEngine& engine)
{
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    const long long waitStart = monotonicNs();
    // Connected before main starts the loading screen, so the change cannot be missed. The wait is
    // counted from the moment the probe was set up.
    QObject::connect(&app.shell().loading(), &LoadingScript::loadStartedChanged, &app, [waitStart] {
        const long long now = monotonicNs();
        printProbe("WAIT_NS", now - waitStart, now);
    });
    // Both flags are shared because the lambdas outlive this function, and atomic because direct
    // connections run on the thread that renders, which need not be the UI thread.
    auto armed = std::make_shared<std::atomic_bool>(false);
    auto done = std::make_shared<std::atomic_bool>(false);
    Shell* shell = &app.shell();
    QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window,
        [armed, shell] {
            // The UI thread is blocked while the scene is synchronised, so reading the flag is safe.
            if (shell->mainScreenHasStarted()) {
                armed->store(true);
            }
        },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [armed, done, &app] {
            // The order matters: frames swapped before arming return without touching done. The
            // first armed frame sets it and goes on, and later frames find it set and return.
            if (!armed->load() || done->exchange(true)) {
                return;
            }
            // Measured here, before the hop to the UI thread, so that a busy event loop does not
            // add to the frame's time.
            printProbe("FIRST_MENU_FRAME", static_cast<long long>(residentBytes()), monotonicNs());
            // Queued onto the app's thread, because the timers need its event loop and the panels
            // opened later belong to the UI.
            QMetaObject::invokeMethod(
                &app,
                [&app] {
                    QTimer::singleShot(1000, &app, [&app] {
                        printProbe("SETTLED", static_cast<long long>(residentBytes()), monotonicNs());
                        // All panels are opened in one go, then given a second to settle before
                        // the last figure is taken.
                        for (const QString& name : app.shell().registry().names()) {
                            app.shell().registry().openByName(name);
                        }
                        QTimer::singleShot(1000, &app, [] {
                            printProbe("ALL_PANELS", static_cast<long long>(residentBytes()), monotonicNs());
                            QCoreApplication::exit(0);
                        });
                    });
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    // Asks for a frame now that the hooks are in place, even if nothing in the scene has changed.
    window->update();
}

} // namespace

// The order of the locals is also their lifetime: each is destroyed before those declared above
// it. Services therefore come before the objects that hold references to them, and a new one must
// be declared above its users. Set-up failures return 2; otherwise the exit code comes from the
// event loop or from a command that ends early.
int main(int argc, char* argv[])
{
    QGuiApplication qapp(argc, argv);
    // The names must be set before the data directory is looked up below, since Qt builds that
    // path from them.
    QGuiApplication::setApplicationName(QStringLiteral("skarveld-lantern"));
    QGuiApplication::setOrganizationName(QStringLiteral("QorvuDev"));
    QGuiApplication::setApplicationVersion(Settings::appVersion());
    // The style has to be chosen before any QML that uses Qt Quick Controls is loaded.
    QQuickStyle::setStyle(QStringLiteral("Material"));

    AppOptions options;
    QString error;
    if (!AppOptions::parse(QGuiApplication::arguments(), options, &error)) {
        return fail(error);
    }
    if (!options.logFile.isEmpty() && !Log::setLogFile(options.logFile)) {
        return fail(QStringLiteral("Cannot open log file %1").arg(options.logFile));
    }
    Settings settings;
    if (!applySettings(options, settings, &error)) {
        return fail(error);
    }
    // A self-test leaves the player's own data alone.
    std::unique_ptr<QTemporaryDir> selfTestDir;
    if (options.selfTest && options.dataDir.isEmpty()) {
        selfTestDir = std::make_unique<QTemporaryDir>();
        if (!selfTestDir->isValid()) {
            return fail(QStringLiteral("Cannot create a temporary data directory"));
        }
    }
    // The temporary directory wins, then the directory given, then the platform's default. A
    // self-test with an explicit directory runs on that one. QTemporaryDir removes its folder when
    // destroyed, which happens after the stores declared below it have gone.
    const QString dataDir = selfTestDir ? selfTestDir->path()
        : options.dataDir.isEmpty()     ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                        : options.dataDir;
    if (!QDir().mkpath(dataDir)) {
        return fail(QStringLiteral("Cannot create data directory %1").arg(dataDir));
    }
    // Owner only. The execute bit is what lets the owner enter the directory.
    QFile::setPermissions(dataDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    SystemClock clock;
    QtScheduler scheduler;
    QtHttpClient network(
        int(settings.getInt(QStringLiteral("httpTimeoutMs"))), settings.getInt(QStringLiteral("httpMaxBytes")));
    // Pictures and pages that downloaded documents name on the maker's hosts follow the roots.
    RootRewritingHttpClient http(network, settings.movedRoots());
    PrefStore prefs(QDir(dataDir).filePath(QStringLiteral("prefs.sqlite")));
    FileStore files(dataDir);
    DesktopDevice device;
    // A deep link for an app that already runs on this directory goes to it, and this launch ends.
    DesktopLinkRelay relay(DesktopLinkRelay::socketNameFor(dataDir));
    const QString link = options.link.isEmpty() ? QString() : DesktopLinkRelay::normalise(options.link);
    if (!options.link.isEmpty() && link.isEmpty()) {
        Log::warning(QStringLiteral("links"), QStringLiteral("Ignored --link: not a link of ours"));
    }
    // The order of the tests matters: listing panels never claims the socket, and a launch that
    // can listen becomes the receiver itself. Only when listening fails and there is a link is it
    // handed over. If that fails too, this launch carries on and opens the link itself.
    if (!options.listPanels && !relay.listen() && !link.isEmpty()) {
        if (DesktopLinkRelay::sendToRunning(DesktopLinkRelay::socketNameFor(dataDir), link)) {
            return 0;
        }
        Log::warning(QStringLiteral("links"), QStringLiteral("The running app did not take the link; opening it here"));
    }

    JsonLinesAnalyticsSink analyticsSink(QDir(dataDir).filePath(QStringLiteral("analytics.jsonl")), clock);
    NtfyPushService push(http, scheduler, prefs,
        NtfyPushService::Config { settings.get(QStringLiteral("pushServerUrl")),
            settings.getInt(QStringLiteral("pushRetryMinMs")), settings.getInt(QStringLiteral("pushRetryMaxMs")),
            settings.getInt(QStringLiteral("pushSilenceMs")) });
    DesktopNotificationPermission permission;
    // The one gateway: analytics for everyone, push for the notifications panel. It lets events
    // through once its start-up (a main-screen start step) has found the services available.
    FirebaseControl firebase(&analyticsSink, &push,
        FirebaseControl::Config { settings.get(QStringLiteral("shopDeepLinkUrl")),
            settings.getInt(QStringLiteral("developmentEnvironment")) == 1 });
    QObject::connect(&relay, &DesktopLinkRelay::linkReceived, &push, &NtfyPushService::deliverLink);
    if (!link.isEmpty()) {
        push.deliverLink(link);
    }

    // Export and import need only the preferences and the clock, so they run and return before the
    // app and its views are built.
    if (!options.exportFile.isEmpty() || !options.importFile.isEmpty()) {
        PlayerDataService playerData(prefs, clock);
        return PlayerDataCommand::run(playerData, prefs, options.exportFile, options.importFile, stdout, stderr);
    }
    // Alarms are shown through the desktop's notification service on the session bus; without a
    // bus the presenter reports none and alarms reach only the running app.
    FreedesktopNotificationPresenter notifications(QDBusConnection::sessionBus(), QStringLiteral("Skarveld Lantern"));

    App app(Services { clock, scheduler, http, prefs, files, settings, device, firebase },
        PushServices { firebase, push, permission });
    app.setNotificationPresenter(&notifications);
    wireAll(app);

    // The names are read from the wired app, and the run ends before any view is loaded.
    if (options.listPanels) {
        for (const QString& name : app.shell().registry().names()) {
            std::printf("%s\n", qPrintable(name));
        }
        return 0;
    }

    // Declared after the app, so the engine and its views are destroyed while the objects they
    // show still exist.
    auto engine = loadUi(app);
    if (engine->rootObjects().isEmpty()) {
        return fail(QStringLiteral("The main view failed to load"));
    }
    if (options.windowSize.isValid()) {
        if (auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().first())) {
            window->resize(options.windowSize);
        }
    }
    scheduler.startFrames(SettingsScript::kTargetFrameRate);
    // A probe run ends itself after its last figure, so the self-test, the automation and the
    // timed quit are not set up for it. The hooks go in before loading starts.
    if (options.startupProbe) {
        startStartupProbe(app, *engine);
        app.shell().loading().start();
        return QGuiApplication::exec();
    }
    app.shell().loading().start();
    // Declared outside the branch so that the self-test lives until the event loop returns.
    std::unique_ptr<SelfTest> selfTest;
    if (options.selfTest) {
        auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        if (!window) {
            return fail(QStringLiteral("The main view is not a window"));
        }
        selfTest = std::make_unique<SelfTest>(app.shell(), *window);
        // The number the self-test finishes with becomes the exit code of the process.
        QObject::connect(selfTest.get(), &SelfTest::finished, &qapp, &QCoreApplication::exit);
        selfTest->start();
    } else {
        runAutomation(app, options, *engine);
    }
    // A negative value means no timed quit, while 0 quits as soon as the event loop runs.
    if (options.quitAfterMs >= 0) {
        QTimer::singleShot(options.quitAfterMs, &qapp, &QCoreApplication::quit);
    }
    return QGuiApplication::exec();
}
