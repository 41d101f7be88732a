#pragma once

#include "app/Panel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

/// The shared information dialog opened by every help button and short notice; the same class
/// serves the second dialog of that kind (`ImportantDialogScript`).
class DialogPanelScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes its dialogs")
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QString text READ text NOTIFY contentChanged)
    Q_PROPERTY(lantern::Panel* panel READ panel CONSTANT)
public:
    explicit DialogPanelScript(Panel* panel, QObject* parent = nullptr);

    /// Sets the title and body and opens the dialog.
    Q_INVOKABLE void showPanel(const QString& title, const QString& text);
    Q_INVOKABLE void showDialog(const QString& title, const QString& text) { showPanel(title, text); }

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] Panel* panel() const { return m_panel; }

Q_SIGNALS:
    void contentChanged();

private:
    Panel* m_panel;
    QString m_title;
    QString m_text;
};

using ImportantDialogScript = DialogPanelScript;

} // namespace lantern
