#pragma once

#include "platform/LocalNotifications.h"

#include <QObject>

namespace lantern {

/// Shows a notification now, on the desktop's notification service. The desktop scheduler
/// decides when; the presenter only shows and reports the user's clicks.
class NotificationPresenter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// True when a notification service can be reached.
    [[nodiscard]] virtual bool available() = 0;
    /// Shows `notification`; false when it could not be handed to a service.
    virtual bool show(const LocalNotification& notification) = 0;

Q_SIGNALS:
    /// The user chose `actionId` on a notification this presenter showed.
    void activated(const QString& actionId);
};

} // namespace lantern
