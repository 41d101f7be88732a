#include "root/Ui.h"

#include "root/App.h"

namespace lantern {

QUrl mainQmlUrl()
{
    return QUrl(QStringLiteral("qrc:/Lantern/Root/qml/Main.qml"));
}

std::unique_ptr<QQmlApplicationEngine> loadUi(App& app)
{
    auto engine = std::make_unique<QQmlApplicationEngine>();
    app.qml().installOn(*engine);
    for (const auto& setup : app.engineSetup) {
        setup(*engine);
    }
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->load(mainQmlUrl());
    return engine;
}

} // namespace lantern
