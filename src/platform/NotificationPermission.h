#pragma once

#include <QString>

namespace lantern {

/// The platform's permission to show notifications. A phone asks the user; the desktop's
/// notifications need no permission, so `DesktopNotificationPermission` always grants it.
class NotificationPermission {
public:
    virtual ~NotificationPermission() = default;
    [[nodiscard]] virtual bool granted(const QString& permission) const = 0;
    /// Asks the user; the answer is read with `granted` later.
    virtual void request(const QString& permission) = 0;
};

/// Desktop notifications are always allowed.
class DesktopNotificationPermission final : public NotificationPermission {
public:
    [[nodiscard]] bool granted(const QString&) const override { return true; }
    void request(const QString&) override { }
};

} // namespace lantern
