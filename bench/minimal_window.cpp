// The floor for the start-up benchmark: the smallest Qt Quick window, reporting its first frame
// and its resident memory at that frame and a second later, each with the monotonic time, in the
// same form as the app's start-up probe.
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <memory>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nimport QtQuick.Window\nWindow { width: 450; height: 800; visible: true; color: "
                    "\"#0d1524\"; Text { text: \"menu\"; color: \"white\" } }");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) {
        return 1;
    }
    // Resident pages (the second figure of /proc/self/statm) in bytes.
    const auto resident = [] {
        QFile statm(QStringLiteral("/proc/self/statm"));
        return statm.open(QIODevice::ReadOnly)
            ? statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE)
            : 0LL;
    };
    const auto now = [] {
        timespec at {};
        clock_gettime(CLOCK_MONOTONIC, &at);
        return static_cast<long long>(at.tv_sec) * 1000000000LL + at.tv_nsec;
    };
    // Timed where the frame is swapped, as the app's probe is; the second figure waits on the
    // UI thread.
    auto first = std::make_shared<QMetaObject::Connection>();
    *first = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [first, &app, resident, now] {
            QObject::disconnect(*first);
            std::printf("FIRST_MENU_FRAME %lld %lld\n", resident(), now());
            std::fflush(stdout);
            QMetaObject::invokeMethod(
                &app,
                [&app, resident, now] {
                    QTimer::singleShot(1000, &app, [resident, now] {
                        std::printf("SETTLED %lld %lld\n", resident(), now());
                        std::fflush(stdout);
                        QCoreApplication::exit(0);
                    });
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    return QGuiApplication::exec();
}
