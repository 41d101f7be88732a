#pragma once

#include <QDateTime>
#include <QMetaObject>
#include <QObject>
#include <optional>

namespace lantern {

class Clock;
class Device;
class LocalNotifications;
class PrefStore;

/// Schedules the research alarm as the app's one local notification and answers a notification
/// being opened. The notification service is first initialised (which asks for permission where
/// the platform needs it) when the first alarm is set, so the question never comes earlier; on
/// later starts it is initialised at once.
class NotificationControlScript : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kFirstCheckKey = "FIRST_NOTIF_CHECK";
    static constexpr const char* kTitle = "Skarveld Research Points Due";
    static constexpr const char* kBody = "Time to collect Skarveld Research Points";
    static constexpr const char* kCategoryId = "notification.category.first";

    NotificationControlScript(
        PrefStore& prefs, Clock& clock, Device& device, LocalNotifications& notifications, QObject* parent = nullptr);
    ~NotificationControlScript() override;

    /// When the view starts: initialises the service unless no alarm was ever set, and listens
    /// for opened notifications.
    void start();
    /// Stops listening for opened notifications (the view was disabled).
    void stop();
    /// Replaces every pending notification of the app with the alarm, due in `seconds`.
    void ScheduleResearchAlarm(qint64 seconds);
    /// When the pending research alarm is due; none when no alarm is pending.
    [[nodiscard]] std::optional<QDateTime> pendingAlarm() const;

Q_SIGNALS:
    /// An alarm was set, replaced or shown.
    void alarmChanged();

private:
    void notificationOpened(const QString& actionId, bool appInForeground);

    PrefStore& m_prefs;
    Clock& m_clock;
    Device& m_device;
    LocalNotifications& m_notifications;
    QMetaObject::Connection m_listening;
};

} // namespace lantern
