#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

/// A two-button alert shown inside the app: a title, a message and two buttons. The view binds to
/// it while `open`; the answer comes back as `completed` with the index of the button (0 for the
/// first). Dismissing it, as the back key does, answers with the second button.
class TwoButtonAlert : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rating and sharing buttons own the share alert")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString firstButton READ firstButton NOTIFY changed)
    Q_PROPERTY(QString secondButton READ secondButton NOTIFY changed)
public:
    using QObject::QObject;

    void show(const QString& title, const QString& message, const QString& firstButton, const QString& secondButton);
    /// The button with this index was pressed; ignored while the alert is closed.
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void dismiss() { choose(1); }

    [[nodiscard]] bool isOpen() const { return m_open; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] QString firstButton() const { return m_first; }
    [[nodiscard]] QString secondButton() const { return m_second; }

Q_SIGNALS:
    void changed();
    void completed(int buttonIndex);

private:
    bool m_open = false;
    QString m_title;
    QString m_message;
    QString m_first;
    QString m_second;
};

} // namespace lantern
