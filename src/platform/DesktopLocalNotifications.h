#pragma once

#include "platform/LocalNotifications.h"
#include "platform/Scheduler.h"

#include <QPointer>
#include <functional>
#include <vector>

namespace lantern {

class Clock;
class NotificationPresenter;
class PrefStore;

/// Local notifications on the desktop. The app itself waits for each due moment and then hands
/// the notification to the presenter (the desktop's notification service). Pending
/// notifications are kept in the preference store, so one that falls due while the app is closed
/// is shown at the next start, and one still ahead is waited for again.
class DesktopLocalNotifications final : public LocalNotifications {
    Q_OBJECT
public:
    /// The preference key of the pending notifications (a JSON list).
    static constexpr const char* kPendingKey = "LOCAL_NOTIFICATIONS_PENDING";
    /// The longest single wait; the due moment is checked against the clock after each, so a
    /// suspended machine or a changed clock does not delay a notification by much.
    static constexpr int kMaxWaitMs = 60 * 60 * 1000;

    /// `appActive` says whether the app's window is in front; a notification that falls due then
    /// is also reported as arrived in the foreground. Without a `presenter` (no desktop service
    /// to show through) due notifications reach only the running app. Pending notifications are
    /// armed at once.
    DesktopLocalNotifications(PrefStore& prefs, Clock& clock, Scheduler& scheduler, NotificationPresenter* presenter,
        std::function<bool()> appActive, QObject* parent = nullptr);
    ~DesktopLocalNotifications() override;

    void initialize() override;
    [[nodiscard]] bool isInitialized() const override { return m_initialized; }
    void cancelAll() override;
    void schedule(const LocalNotification& notification) override;
    [[nodiscard]] QList<LocalNotification> pending() const override;

private:
    struct Entry {
        LocalNotification notification;
        Scheduler::TimerId timer = 0;
        quint64 serial = 0;
    };
    void restore();
    void store() const;
    void arm(Entry& entry);
    void check(quint64 serial);
    void deliver(const LocalNotification& notification);

    PrefStore& m_prefs;
    Clock& m_clock;
    Scheduler& m_scheduler;
    QPointer<NotificationPresenter> m_presenter;
    std::function<bool()> m_appActive;
    std::vector<Entry> m_entries;
    quint64 m_nextSerial = 1;
    bool m_initialized = false;
};

} // namespace lantern
