#pragma once

#include "services/notifications/TopicPrefabScript.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace lantern {

class NotificationPanelScript;
class PrefStore;

/// The diagnostics area of the notifications panel: whether the token looks usable, the last 20
/// subscription actions, and the test topic row, set up the first time a usable token shows.
class NotificationDebugScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The notifications panel holds its diagnostics")
    Q_PROPERTY(QString token READ token NOTIFY infoChanged)
    Q_PROPERTY(QString infoText READ infoText NOTIFY infoChanged)
    Q_PROPERTY(QString logText READ logText NOTIFY logChanged)
    Q_PROPERTY(QStringList entries READ entries NOTIFY logChanged)
    Q_PROPERTY(lantern::TopicPrefabScript* testTopic READ testTopic NOTIFY infoChanged)
public:
    static constexpr int kMaxEntries = 20;
    static constexpr const char* kNoToken = "Unable to obtain token for messaging... Try restarting.";
    static constexpr const char* kTokenValid
        = "Device Token seem valid. You can try and subscribe to the Debug topic, it will get a message at least "
          "once every 10 minutes. Make sure you have not disabled the App from receiving Notifications from your "
          "App Settings (In your OS).";

    NotificationDebugScript(
        NotificationPanelScript& panel, const PrefStore& prefs, SharedIconLookup icons, QObject* parent = nullptr);
    ~NotificationDebugScript() override;

    /// Adds an entry, dropping the oldest when 20 are held.
    Q_INVOKABLE void log(const QString& entry);
    void setToken(const QString& token) { m_token = token; }
    /// Shows whether the token looks usable; the first usable one sets up the test topic.
    void updateInfo();

    [[nodiscard]] QString token() const { return m_token; }
    [[nodiscard]] QString infoText() const { return m_infoText; }
    /// Every entry in order, each followed by a line break.
    [[nodiscard]] QString logText() const;
    [[nodiscard]] QStringList entries() const { return m_entries; }
    /// The test topic row, or null before a usable token.
    [[nodiscard]] TopicPrefabScript* testTopic() const { return m_testTopic.get(); }

Q_SIGNALS:
    void infoChanged();
    void logChanged();

private:
    NotificationPanelScript& m_panel;
    const PrefStore& m_prefs;
    SharedIconLookup m_icons;
    QString m_token;
    QString m_infoText;
    QStringList m_entries;
    std::unique_ptr<TopicPrefabScript> m_testTopic;
};

} // namespace lantern
