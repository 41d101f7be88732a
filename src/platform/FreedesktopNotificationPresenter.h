#pragma once

#include "platform/NotificationPresenter.h"

#include <QDBusConnection>
#include <QSet>

namespace lantern {

/// Shows notifications through the freedesktop notification service on the session bus (the
/// service every Linux desktop runs) and reports a click on one of ours as its action.
class FreedesktopNotificationPresenter final : public NotificationPresenter {
    Q_OBJECT
public:
    static constexpr const char* kService = "org.freedesktop.Notifications";
    static constexpr const char* kPath = "/org/freedesktop/Notifications";
    static constexpr const char* kInterface = "org.freedesktop.Notifications";
    /// The action a click on the notification's body reports.
    static constexpr const char* kDefaultAction = "default";

    /// `connection` is the session bus in the app; a test passes a private bus.
    explicit FreedesktopNotificationPresenter(QDBusConnection connection, QString appName, QObject* parent = nullptr);

    [[nodiscard]] bool available() override;
    bool show(const LocalNotification& notification) override;
    /// The service's ids of the notifications this presenter showed that are still open.
    [[nodiscard]] const QSet<uint>& shownIds() const { return m_shown; }

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    QString m_appName;
    QSet<uint> m_shown;
    bool m_listening = false;
};

} // namespace lantern
