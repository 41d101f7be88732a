/*
 * Sends notifications to the desktop's notification service over D-Bus and turns the service's
 * action signals into `activated`. The first `show` subscribes to those signals, and each one
 * sends its request without waiting. The reply's id goes into `m_shown`, which `onActionInvoked`
 * uses as its filter and `onNotificationClosed` shrinks again.
 */
#include "platform/FreedesktopNotificationPresenter.h"

#include "platform/Log.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace lantern {
namespace {
    const QString kCategory = QStringLiteral("notifications");
}

FreedesktopNotificationPresenter::FreedesktopNotificationPresenter(
    QDBusConnection connection, QString appName, QObject* parent)
    : NotificationPresenter(parent)
    , m_bus(std::move(connection))
    , m_appName(std::move(appName))
{
}

bool FreedesktopNotificationPresenter::available()
{
    // A connection that is not attached to a bus daemon has no interface object, so the pointer is
    // tested before it is dereferenced below.
    if (!m_bus.isConnected() || !m_bus.interface()) {
        return false;
    }
    const QString service = QLatin1String(kService);
    if (m_bus.interface()->isServiceRegistered(service).value()) {
        return true;
    }
    // Most desktops start their notification daemon on the first call.
    return m_bus.interface()->activatableServiceNames().value().contains(service);
}

bool FreedesktopNotificationPresenter::show(const LocalNotification& notification)
{
    if (!m_bus.isConnected()) {
        return false;
    }
    // Subscribing comes before the first call goes out, so the signals about that notification
    // already have a receiver.
    if (!m_listening) {
        m_listening = true;
        m_bus.connect(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
            QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
        m_bus.connect(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
            QStringLiteral("NotificationClosed"), this, SLOT(onNotificationClosed(uint, uint)));
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface), QStringLiteral("Notify"));
    const QVariantMap hints { { QStringLiteral("x-lantern-category"), notification.categoryId } };
    // The order and types follow the service's method: the 0 asks for a new notification rather
    // than replacing one, actions alternate key and label, and -1 leaves the display time to the
    // service.
    call << m_appName << uint(0) << QString() << notification.title << notification.body
         << QStringList { QLatin1String(kDefaultAction), QStringLiteral("Open") } << hints << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            Log::warning(kCategory,
                QStringLiteral("The desktop notification service refused the notification: %1")
                    .arg(reply.error().message()));
        } else {
            // The id is known only from the reply, so a notification counts as ours from this
            // point on.
            m_shown.insert(reply.value());
        }
        w->deleteLater();
    });
    // True means the request was sent; a later refusal is only logged.
    return true;
}

void FreedesktopNotificationPresenter::onActionInvoked(uint id, const QString& actionKey)
{
    // The service reports the actions of every application's notifications.
    if (m_shown.contains(id)) {
        Q_EMIT activated(actionKey);
    }
}

void FreedesktopNotificationPresenter::onNotificationClosed(uint id, uint)
{
    // Closings of other applications' notifications may arrive too; removing an id that is not in
    // the set does nothing.
    m_shown.remove(id);
}

} // namespace lantern
