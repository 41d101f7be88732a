#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

namespace lantern {

/// One local notification: what it says and when it is due.
struct LocalNotification {
    QString title;
    QString body;
    /// The platform's category identifier, which groups the app's notifications.
    QString categoryId;
    QDateTime due;
};

/// The platform's local-notification scheduler: notifications the app sets for a later moment,
/// shown by the system even when the app is not running. Phones ask the user's permission the
/// first time the service is initialised; the desktop form shows them through the desktop's
/// notification service.
class LocalNotifications : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Prepares the service; on platforms that need it this asks the user's permission.
    virtual void initialize() = 0;
    [[nodiscard]] virtual bool isInitialized() const = 0;
    /// Cancels every pending notification of the app.
    virtual void cancelAll() = 0;
    virtual void schedule(const LocalNotification& notification) = 0;
    /// The notifications still to be shown, in the order they were scheduled.
    [[nodiscard]] virtual QList<LocalNotification> pending() const = 0;

Q_SIGNALS:
    /// The pending notifications changed: one was scheduled, cancelled or shown.
    void pendingChanged();
    /// A notification of the app was opened by the user, or arrived while the app was in front.
    /// `actionId` names the action chosen, if any.
    void opened(const QString& actionId, bool appInForeground);
};

} // namespace lantern
