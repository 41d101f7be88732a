#include "platform/QmlInstances.h"

#include "platform/Log.h"

#include <QQmlEngine>

namespace lantern {
namespace {

    const char* const kTableProperty = "lanternQmlInstances";

    // The table as one engine sees it; the engine owns it.
    class Table final : public QObject {
    public:
        using QObject::QObject;
        QHash<const QMetaObject*, QPointer<QObject>> objects;
    };

} // namespace

void QmlInstances::installOn(QQmlEngine& engine) const
{
    auto* table = new Table(&engine);
    table->objects = m_objects;
    engine.setProperty(kTableProperty, QVariant::fromValue<QObject*>(table));
}

QObject* QmlInstances::lookup(QQmlEngine* engine, const QMetaObject* type)
{
    auto* table = engine ? static_cast<Table*>(engine->property(kTableProperty).value<QObject*>()) : nullptr;
    QObject* object = table ? table->objects.value(type).data() : nullptr;
    if (!object) {
        Log::error(QStringLiteral("qml"),
            QStringLiteral("No instance of %1 for this engine").arg(QLatin1String(type->className())));
        return nullptr;
    }
    // The app owns the service; the engine must never delete it.
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

} // namespace lantern
