#include "root/Ui.h"

#include "app/RichText.h"
#include "app/Shell.h"
#include "root/App.h"

#include <QQmlContext>

namespace lantern {

QUrl mainQmlUrl()
{
    return QUrl(QStringLiteral("qrc:/Lantern/qml/Main.qml"));
}

std::unique_ptr<QQmlApplicationEngine> loadUi(App& app)
{
    auto engine = std::make_unique<QQmlApplicationEngine>();
    auto* rich = new RichText(engine.get());
    QQmlContext* ctx = engine->rootContext();
    ctx->setContextProperty(QStringLiteral("app"), &app.shell());
    ctx->setContextProperty(QStringLiteral("rich"), rich);
    const QVariantMap& exposed = app.shell().exposed();
    for (auto it = exposed.begin(); it != exposed.end(); ++it) {
        ctx->setContextProperty(it.key(), it.value());
    }
    for (const auto& setup : app.engineSetup) {
        setup(*engine);
    }
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->load(mainQmlUrl());
    return engine;
}

} // namespace lantern
