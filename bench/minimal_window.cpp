// The floor for the start-up benchmark: the smallest Qt Quick window, reporting its first frame
// and its resident memory at that frame.
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>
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
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
        // Resident pages (the second figure of /proc/self/statm) in bytes.
        QFile statm(QStringLiteral("/proc/self/statm"));
        long long resident = 0;
        if (statm.open(QIODevice::ReadOnly)) {
            resident = statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
        }
        std::printf("FIRST_MENU_FRAME %lld\n", resident);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return QGuiApplication::exec();
}
