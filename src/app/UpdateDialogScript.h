/*
 * Declares the update prompt that views bind to: it keeps the texts of the latest ShowDialog call,
 * and its invokable methods are the answers a player can give. The services and the panel come
 * from outside and are used, not owned.
 */
#pragma once

#include "app/Panel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class Device;
class AnalyticsGateway;

class PrefStore;
class Settings;

/// The prompt to update the app, with skip, store and never-again buttons.
class UpdateDialogScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes its dialogs")
    Q_PROPERTY(QString versionText READ versionText NOTIFY contentChanged)
    Q_PROPERTY(QString notesText READ notesText NOTIFY contentChanged)
    Q_PROPERTY(QString storeButtonText READ storeButtonText CONSTANT)
    Q_PROPERTY(lantern::Panel* panel READ panel CONSTANT)
public:
    UpdateDialogScript(PrefStore& prefs, AnalyticsGateway& analytics, Device& device, const Settings& settings,
        Panel* panel, QObject* parent = nullptr);

    void ShowDialog(const QString& version, const QString& latest, const QString& patchNotes);
    Q_INVOKABLE void SkipVersion();
    Q_INVOKABLE void GoToStore();
    Q_INVOKABLE void NeverShow();

    [[nodiscard]] QString versionText() const { return m_versionText; }
    [[nodiscard]] QString notesText() const { return m_notesText; }
    [[nodiscard]] QString storeButtonText() const;
    [[nodiscard]] QString latest() const { return m_latest; }
    [[nodiscard]] Panel* panel() const { return m_panel; }

Q_SIGNALS:
    // One signal covers both texts, since ShowDialog replaces them together.
    void contentChanged();

private:
    // Held by reference, so the services must outlive this object.
    PrefStore& m_prefs;
    AnalyticsGateway& m_analytics;
    Device& m_device;
    const Settings& m_settings;
    // Not deleted here; the owner must keep it alive as long as the dialog uses it.
    Panel* m_panel;
    // Kept apart from the display text because SkipVersion needs the bare version.
    QString m_latest;
    QString m_versionText;
    QString m_notesText;
};

} // namespace lantern
