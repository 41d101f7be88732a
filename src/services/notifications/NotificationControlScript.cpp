/*
 * Keeps a single research alarm in the local notifications and responds when one is opened. The
 * preference under kFirstCheckKey defaults to 1 and becomes 0 at the first scheduling, so
 * notifications are initialized only once an alarm is wanted; later calls of start see the 0 and
 * initialize them again. start and stop control whether openings are handled.
 */
#include "services/notifications/NotificationControlScript.h"

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/LocalNotifications.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

namespace lantern {
namespace {
    const QString kCategory = QStringLiteral("notifications");
}

NotificationControlScript::NotificationControlScript(
    PrefStore& prefs, Clock& clock, Device& device, LocalNotifications& notifications, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_clock(clock)
    , m_device(device)
    , m_notifications(notifications)
{
    // Connected for the object's whole life, independent of start and stop.
    connect(&notifications, &LocalNotifications::pendingChanged, this, &NotificationControlScript::alarmChanged);
}

NotificationControlScript::~NotificationControlScript()
{
    stop();
}

void NotificationControlScript::start()
{
    if (m_prefs.getInt(QLatin1String(kFirstCheckKey), 1) == 0) {
        m_notifications.initialize();
    }
    // Without this guard a second start would connect again, and each opening would be handled
    // twice.
    if (!m_listening) {
        m_listening = connect(
            &m_notifications, &LocalNotifications::opened, this, &NotificationControlScript::notificationOpened);
    }
}

void NotificationControlScript::stop()
{
    if (m_listening) {
        disconnect(m_listening);
        m_listening = {};
    }
}

void NotificationControlScript::ScheduleResearchAlarm(qint64 seconds)
{
    if (m_prefs.getInt(QLatin1String(kFirstCheckKey), 1) == 1) {
        m_notifications.initialize();
        m_prefs.setInt(QLatin1String(kFirstCheckKey), 0);
        m_prefs.save();
    }
    // Earlier alarms go first so that they do not pile up: scheduling 60 and then 3600 seconds
    // leaves only the later request.
    m_notifications.cancelAll();
    m_notifications.schedule(
        { QLatin1String(kTitle), QLatin1String(kBody), QLatin1String(kCategoryId), m_clock.now().addSecs(seconds) });
    m_device.toast(QStringLiteral("Notification scheduled"));
}

void NotificationControlScript::notificationOpened(const QString& actionId, bool appInForeground)
{
    if (!actionId.isEmpty()) {
        Log::info(kCategory, QStringLiteral("Action ID: ") + actionId);
    }
    // Only an opening with the app in the foreground shows the toast; otherwise it is just logged.
    if (!appInForeground) {
        Log::info(kCategory, QStringLiteral("Application did launch with local notification."));
        return;
    }
    m_device.toast(QStringLiteral("It is time to collect your Research Points in game."));
    Log::info(kCategory, QStringLiteral("Application received local notification."));
}

std::optional<QDateTime> NotificationControlScript::pendingAlarm() const
{
    // The first pending notification of this category supplies the due time; without one there is
    // no alarm.
    for (const LocalNotification& notification : m_notifications.pending()) {
        if (notification.categoryId == QLatin1String(kCategoryId)) {
            return notification.due;
        }
    }
    return std::nullopt;
}

} // namespace lantern
