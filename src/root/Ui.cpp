#include "root/Ui.h"

#include "app/Shell.h"
#include "root/App.h"
#include "root/MainScreenPreparation.h"
#include "root/SlicedIncubationController.h"

#include <QQuickWindow>

namespace lantern {

QUrl mainQmlUrl()
{
    return QUrl(QStringLiteral("qrc:/Lantern/Root/qml/Main.qml"));
}

QUrl mainScreenUrl()
{
    return QUrl(QStringLiteral("qrc:/Lantern/Root/qml/MainScreen.qml"));
}

std::unique_ptr<QQmlApplicationEngine> loadUi(App& app)
{
    auto engine = std::make_unique<QQmlApplicationEngine>();
    app.qml().installOn(*engine);
    for (const auto& setup : app.engineSetup) {
        setup(*engine);
    }
    engine->addImportPath(QStringLiteral("qrc:/"));
    // Set before the window is made, which would otherwise install its own.
    engine->setIncubationController(new SlicedIncubationController(engine.get()));
    engine->load(mainQmlUrl());
    // The window holds only what the loading screen draws; the main screen, with the controls
    // style, is prepared while the loading screen waits.
    if (auto* window
        = engine->rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine->rootObjects().first())) {
        auto* preparation = new MainScreenPreparation(*engine, *window, app.shell().metrics(), mainScreenUrl());
        preparation->startAfterFirstFrame();
    }
    return engine;
}

} // namespace lantern
