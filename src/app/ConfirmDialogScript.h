#pragma once

#include "app/Panel.h"

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace lantern {

/// The shell's yes-or-no question before an action that cannot be undone (deleting downloaded
/// data): the action runs only when the player confirms; cancelling, the back key or a tap
/// beside the dialog leave everything as it was.
class ConfirmDialogScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes its dialogs")
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QString text READ text NOTIFY contentChanged)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY contentChanged)
    Q_PROPERTY(lantern::Panel* panel READ panel CONSTANT)
public:
    explicit ConfirmDialogScript(Panel* panel, QObject* parent = nullptr);

    /// Asks; `action` runs once if the player confirms. A new question replaces an open one.
    void ask(const QString& title, const QString& text, const QString& confirmText, std::function<void()> action);
    /// The same for a view: `action` is a function of the view.
    Q_INVOKABLE void ask(const QString& title, const QString& text, const QString& confirmText, QJSValue action);
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QString confirmText() const { return m_confirmText; }
    [[nodiscard]] Panel* panel() const { return m_panel; }

Q_SIGNALS:
    void contentChanged();

private:
    Panel* m_panel;
    QString m_title;
    QString m_text;
    QString m_confirmText;
    std::function<void()> m_action;
};

} // namespace lantern
