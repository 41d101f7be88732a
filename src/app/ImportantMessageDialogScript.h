/*
 * Declares the dialog controller for the one-time message, with the text, link state and panel
 * that its view binds to. The owner calls showIfNeeded with a message, and the view answers with
 * openURL or dismiss.
 */
#pragma once

#include "app/Panel.h"
#include "data/MasterDescriptor.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class Device;

class PrefStore;

/// The server-driven message: shown in its mode until dismissed once.
class ImportantMessageDialogScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes its dialogs")
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool hasUrl READ hasUrl NOTIFY textChanged)
    Q_PROPERTY(lantern::Panel* panel READ panel CONSTANT)
public:
    // Prefix of the preference key; the message id is appended, so changing it would make
    // dismissed messages appear again.
    static constexpr const char* KEY = "IM_MESSAGE_SEEN_ID_";

    ImportantMessageDialogScript(
        PrefStore& prefs, Device& device, QString appVersion, Panel* panel, QObject* parent = nullptr);

    void showIfNeeded(const ImportantMessage& message);
    Q_INVOKABLE void openURL();
    Q_INVOKABLE void dismiss();

    [[nodiscard]] QString text() const { return m_text; }
    /// The message has a link to follow on a tap.
    [[nodiscard]] bool hasUrl() const { return m_im.url.size() > 1; }
    [[nodiscard]] Panel* panel() const { return m_panel; }
    [[nodiscard]] const ImportantMessage& message() const { return m_im; }

Q_SIGNALS:
    // Also announces hasUrl, since the text and the link change together.
    void textChanged();

private:
    PrefStore& m_prefs;
    Device& m_device;
    QString m_appVersion;
    // Not owned; it must outlive the calls made on this object.
    Panel* m_panel;
    // The last message that passed the filters, whose id dismiss() marks as seen.
    ImportantMessage m_im;
    QString m_text;
};

} // namespace lantern
