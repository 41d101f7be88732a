#pragma once

#include "platform/LocalNotifications.h"
#include "platform/NotificationPresenter.h"

namespace lantern::test {

/// A local-notification service that only records: what was initialised, cancelled and is
/// pending. `open` plays the user opening a notification.
class ScriptedNotifications final : public LocalNotifications {
    Q_OBJECT
public:
    int initializeCalls = 0;
    int cancelAllCalls = 0;
    QList<LocalNotification> scheduled;

    void initialize() override { ++initializeCalls; }
    [[nodiscard]] bool isInitialized() const override { return initializeCalls > 0; }
    void cancelAll() override
    {
        ++cancelAllCalls;
        m_pending.clear();
        Q_EMIT pendingChanged();
    }
    void schedule(const LocalNotification& notification) override
    {
        scheduled.append(notification);
        m_pending.append(notification);
        Q_EMIT pendingChanged();
    }
    [[nodiscard]] QList<LocalNotification> pending() const override { return m_pending; }

    void open(const QString& actionId, bool appInForeground) { Q_EMIT opened(actionId, appInForeground); }

private:
    QList<LocalNotification> m_pending;
};

/// A notification presenter that records what it was asked to show.
class RecordingPresenter final : public NotificationPresenter {
    Q_OBJECT
public:
    bool serviceAvailable = true;
    QList<LocalNotification> shown;

    [[nodiscard]] bool available() override { return serviceAvailable; }
    bool show(const LocalNotification& notification) override
    {
        shown.append(notification);
        return true;
    }
    void click(const QString& actionId) { Q_EMIT activated(actionId); }
};

} // namespace lantern::test
