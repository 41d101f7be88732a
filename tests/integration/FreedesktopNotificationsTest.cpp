// The desktop notification path over a real message bus: a private bus daemon, a stand-in for
// the desktop's notification service on it, and the presenter and scheduler the app uses.
#include "platform/DesktopLocalNotifications.h"
#include "platform/FreedesktopNotificationPresenter.h"
#include "platform/PrefStore.h"
#include "support/Spin.h"
#include "support/TestEnv.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace lantern;
using lantern::test::spinUntil;

namespace {

/// A stand-in for the desktop's notification service: records every Notify call.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Call {
        QString app, summary, body;
        QStringList actions;
        QVariantMap hints;
    };
    QList<Call> calls;

public Q_SLOTS:
    // Qt exports this slot under its own name and argument types, so both must match the Notify
    // call of the notification standard. The unnamed arguments are not recorded but have to stay
    // in the signature.
    uint Notify(const QString& app, uint, const QString&, const QString& summary, const QString& body,
        const QStringList& actions, const QVariantMap& hints, int)
    {
        calls.append({ app, summary, body, actions, hints });
        // The size is taken after the append, so the first call returns 101, the id the click test
        // relies on.
        return uint(100 + calls.size());
    }
};

/// A message bus of its own for one test, ended with the test.
class PrivateBus {
public:
    // Starts the daemon and reads its address. If the program is missing, does not start or prints
    // nothing in time, address stays empty and the fixture skips the test.
    PrivateBus()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) {
            return;
        }
        const QString config = dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        file.open(QIODevice::WriteOnly);
        // The socket lies in the temporary directory, apart from the user's session bus. The
        // policy must allow owning names, or the fake service could not register.
        file.write(QStringLiteral("<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                                  "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                  "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>")
                       .arg(dir.path())
                       .toUtf8());
        // Closing flushes the text to disk before the daemon reads it.
        file.close();
        // Without forking, the daemon stays the process that the destructor kills. Its address
        // goes to descriptor 1, standard output, where readLine() finds it.
        process.start(daemon,
            { QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1") });
        // The daemon prints its address once it listens; bounded, not a wait the test relies on.
        if (process.waitForStarted(5000) && spinUntil([this] { return process.canReadLine(); }, 10000)) {
            address = QString::fromUtf8(process.readLine()).trimmed();
        }
    }
    ~PrivateBus()
    {
        // Qt keeps named connections for the whole program. Left open, "app" or "service" would
        // give the next test its old connection to a dead bus.
        for (const QString& name : names) {
            QDBusConnection::disconnectFromBus(name);
        }
        process.kill();
        process.waitForFinished(5000);
    }

    QDBusConnection connect(const QString& name)
    {
        names << name;
        return QDBusConnection::connectToBus(address, name);
    }

    // Declared before the process, so the directory is removed only after the process object is
    // gone.
    QTemporaryDir dir;
    QProcess process;
    QString address;
    QStringList names;
};

class FreedesktopNotificationsTest : public lantern::test::LanternTest {
protected:
    void SetUp() override
    {
        if (bus.address.isEmpty()) {
            GTEST_SKIP() << "no dbus-daemon to run a private message bus";
        }
    }

    /// Puts the stand-in service on the bus under the well-known name.
    void startService()
    {
        // This is only a handle: the named connection stays open after the function returns, until
        // the bus closes it by name.
        QDBusConnection serviceBus = bus.connect(QStringLiteral("service"));
        ASSERT_TRUE(serviceBus.isConnected());
        // The object is exported before the name is claimed, so whoever sees the name can already
        // call Notify.
        ASSERT_TRUE(serviceBus.registerObject(
            QLatin1String(FreedesktopNotificationPresenter::kPath), &service, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(serviceBus.registerService(QLatin1String(FreedesktopNotificationPresenter::kService)));
    }

    PrivateBus bus;
    FakeNotificationService service;
};

TEST_F(FreedesktopNotificationsTest, WithoutTheServiceNothingIsAvailable)
{
    // The bus itself works here, but nobody owns the service name.
    FreedesktopNotificationPresenter presenter(bus.connect(QStringLiteral("app")), QStringLiteral("Lantern"));
    EXPECT_FALSE(presenter.available());
}

TEST_F(FreedesktopNotificationsTest, ADueAlarmReachesTheServiceAndAClickComesBack)
{
    startService();
    FreedesktopNotificationPresenter presenter(bus.connect(QStringLiteral("app")), QStringLiteral("Lantern"));
    ASSERT_TRUE(presenter.available());
    DesktopLocalNotifications local(*prefs, time, time, &presenter, [] { return false; });
    QStringList opened;
    // The flag is folded into the text, so one list comparison checks both the action and that
    // front was false.
    QObject::connect(&local, &LocalNotifications::opened,
        [&](const QString& action, bool front) { opened << action + (front ? QStringLiteral("|front") : QString()); });

    local.schedule({ QStringLiteral("Skarveld Research Points Due"), QStringLiteral("Time to collect"),
        QStringLiteral("notification.category.first"), time.now().addSecs(60) });
    // Virtual time moves exactly the 60 seconds to the due moment. The call then crosses the real
    // bus, so the event loop has to run before it arrives.
    time.advance(60 * 1000);
    ASSERT_TRUE(spinUntil([&] { return !service.calls.isEmpty(); }));
    const auto& call = service.calls.front();
    EXPECT_EQ(call.app, QStringLiteral("Lantern"));
    EXPECT_EQ(call.summary, QStringLiteral("Skarveld Research Points Due"));
    EXPECT_EQ(call.body, QStringLiteral("Time to collect"));
    // The list alternates keys and labels, so index 0 is the key that a click sends back. An empty
    // list would give an empty string and not a crash.
    EXPECT_EQ(call.actions.value(0), QStringLiteral("default"));
    EXPECT_EQ(call.hints.value(QStringLiteral("x-lantern-category")).toString(),
        QStringLiteral("notification.category.first"));

    // The service reports clicks on every application's notifications; only ours count. The
    // presenter learns its notification's id from the service's reply.
    QDBusConnection serviceBus = QDBusConnection(QStringLiteral("service"));
    // Sends the signal from the connection that owns the service name, as the desktop would. The
    // id must go out as an unsigned integer to fit the signal's signature.
    const auto click = [&](uint id) {
        QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(FreedesktopNotificationPresenter::kPath),
            QLatin1String(FreedesktopNotificationPresenter::kInterface), QStringLiteral("ActionInvoked"));
        signal << id << QStringLiteral("default");
        serviceBus.send(signal);
    };
    // A click sent before the reply was handled would carry an id the presenter does not know yet.
    ASSERT_TRUE(spinUntil([&] { return presenter.shownIds().contains(101); }));
    // The foreign id goes first. Signals from one connection arrive in order, so once 101 has been
    // handled, 999 has been too, and a single entry in opened proves that it was ignored.
    click(999);
    click(101);
    ASSERT_TRUE(spinUntil([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened, QStringList { QStringLiteral("default") });
}

} // namespace

#include "FreedesktopNotificationsTest.moc"
