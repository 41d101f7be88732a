#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class BRMultiSelectionHandler;

/// One value line of the selection sheet; a tap flips it and the sheet stores it at once.
class BRMultiSelectionPrefab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString value READ value CONSTANT)
    Q_PROPERTY(bool isDone READ isDone NOTIFY changed)
public:
    using QObject::QObject;

    void init(BRMultiSelectionHandler* handler, const QString& desc, int index, bool isDone);
    Q_INVOKABLE void Tapped();

    [[nodiscard]] QString text() const;
    [[nodiscard]] QString value() const { return m_desc; }
    [[nodiscard]] bool isDone() const { return m_isDone; }
    [[nodiscard]] int index() const { return m_index; }

Q_SIGNALS:
    void changed();

private:
    QPointer<BRMultiSelectionHandler> m_handler;
    QString m_desc;
    int m_index = 0;
    bool m_isDone = false;
};

} // namespace lantern
