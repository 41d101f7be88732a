#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class AutoCompleteScript;

/// One row under an auto-complete box: a candidate that can be picked, or an information line
/// ("No matches", "Too many results (n)") that does nothing when tapped.
class AutoCompletePrefabScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A box makes its rows")
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(bool information READ information CONSTANT)
public:
    using QObject::QObject;

    /// A candidate row of `parent`; an information row has no parent box.
    void init(const QString& text, AutoCompleteScript* parent);
    Q_INVOKABLE void clicked();

    [[nodiscard]] QString text() const { return m_t; }
    [[nodiscard]] bool information() const { return m_parent.isNull(); }

private:
    QString m_t;
    QPointer<AutoCompleteScript> m_parent;
};

} // namespace lantern
