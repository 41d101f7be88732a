#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>

namespace lantern {

/// A read-only QML list of `T` over a list of objects that all are `T`s, so views see the
/// element type (`list<T>`) and bind to its properties with type checks.
template <class T> [[nodiscard]] QQmlListProperty<T> objectListProperty(QObject* owner, const QList<QObject*>& list)
{
    return QQmlListProperty<T>(
        owner, const_cast<QList<QObject*>*>(&list),
        [](QQmlListProperty<T>* p) { return static_cast<const QList<QObject*>*>(p->data)->size(); },
        [](QQmlListProperty<T>* p, qsizetype i) {
            return static_cast<T*>(static_cast<const QList<QObject*>*>(p->data)->value(i));
        });
}

} // namespace lantern
