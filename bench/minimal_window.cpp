// The floor for the start-up benchmark: the smallest Qt Quick window, reporting its first frame
// and its resident memory at that frame and a second later.
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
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
    auto first = std::make_shared<QMetaObject::Connection>();
    *first = QObject::connect(window, &QQuickWindow::frameSwapped, &app, [first, &app, resident] {
        QObject::disconnect(*first);
        std::printf("FIRST_MENU_FRAME %lld\n", resident());
        std::fflush(stdout);
        QTimer::singleShot(1000, &app, [resident] {
            std::printf("SETTLED %lld\n", resident());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
    return QGuiApplication::exec();
}
