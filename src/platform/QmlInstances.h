#pragma once

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QQmlEngine;

namespace lantern {

/// The long-lived services that views reach as QML singletons (`Shell`, `DataStore`, `Images`,
/// ...): the one object of each that the composition root made. The root provides them, then
/// installs the table on each engine before it loads views; a service's singleton `create()` asks
/// its engine for the object, so several apps in one process (tests) each see their own.
class QmlInstances {
public:
    template <class T> void provide(T* object) { m_objects.insert(&T::staticMetaObject, object); }
    /// Makes the provided objects reachable from `engine`'s singletons.
    void installOn(QQmlEngine& engine) const;

    /// The object provided for `T` on `engine` (owned by the app, not by the engine); none, with
    /// a warning, when the app provided none.
    template <class T> [[nodiscard]] static T* lookup(QQmlEngine* engine)
    {
        return static_cast<T*>(lookup(engine, &T::staticMetaObject));
    }

private:
    [[nodiscard]] static QObject* lookup(QQmlEngine* engine, const QMetaObject* type);

    QHash<const QMetaObject*, QPointer<QObject>> m_objects;
};

} // namespace lantern
