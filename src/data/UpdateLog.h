#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

/// The on-screen update log: what the data store and the update pipeline did, newest line first.
/// Every line also goes to the developer log.
class UpdateLog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The data store keeps the update log")
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
public:
    using QObject::QObject;

    [[nodiscard]] QString text() const { return m_text; }
    /// Puts `message` on top of the log.
    Q_INVOKABLE void addToLog(const QString& message);

Q_SIGNALS:
    void textChanged();

private:
    QString m_text;
};

} // namespace lantern
