/*
 * Keeps the pending notifications in a list, with a copy in the preference store and one scheduler
 * timer per entry. schedule and restore add entries and arm them; when a timer fires, check either
 * arms the entry again or removes it and passes it to deliver. schedule, cancelAll and check save
 * the changed list before they emit pendingChanged, so handlers and the next start see the same
 * state.
 */
#include "platform/DesktopLocalNotifications.h"

#include "platform/Clock.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/NotificationPresenter.h"
#include "platform/PrefStore.h"

#include <algorithm>

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("notifications");

    /// A pending notification as stored: the due moment in milliseconds since the epoch (UTC), so
    /// a change of time zone between runs does not move it.
    struct StoredNotification {
        QString title;
        QString body;
        QString categoryId;
        qint64 dueMs = 0;
    };
    LANTERN_JSON(StoredNotification, title, body, categoryId, dueMs)

} // namespace

DesktopLocalNotifications::DesktopLocalNotifications(PrefStore& prefs, Clock& clock, Scheduler& scheduler,
    NotificationPresenter* presenter, std::function<bool()> appActive, QObject* parent)
    : LocalNotifications(parent)
    , m_prefs(prefs)
    , m_clock(clock)
    , m_scheduler(scheduler)
    , m_presenter(presenter)
    , m_appActive(std::move(appActive))
{
    // The foreground state is asked for at the moment of the click. m_appActive is tested first
    // because calling an empty std::function throws.
    if (presenter) {
        connect(presenter, &NotificationPresenter::activated, this,
            [this](const QString& actionId) { Q_EMIT opened(actionId, m_appActive && m_appActive()); });
    }
    restore();
}

DesktopLocalNotifications::~DesktopLocalNotifications()
{
    for (const Entry& entry : m_entries) {
        m_scheduler.cancel(entry.timer);
    }
}

void DesktopLocalNotifications::initialize()
{
    m_initialized = true;
    // This only warns. Entries are armed from the constructor on, whether or not a presenter is
    // available.
    if (!m_presenter || !m_presenter->available()) {
        Log::warning(kCategory,
            QStringLiteral("No desktop notification service found: alarms will show inside the app only while it "
                           "runs."));
    }
}

void DesktopLocalNotifications::restore()
{
    const QString text = m_prefs.getString(QLatin1String(kPendingKey));
    if (text.isEmpty()) {
        return;
    }
    QString error;
    jsondecode::DecodeReport report;
    auto stored = JSONUtil::getJsonArray<StoredNotification>(text.toUtf8(), &error, QString(), &report);
    if (stored && report.dropped > 0) {
        // The app wrote this list itself: a member of the wrong type means it was damaged, and a
        // notification with a made-up due moment must not be shown.
        error = report.paths.join(QStringLiteral(", "));
        // Sends a damaged list down the same path as an unreadable one: the whole list is dropped,
        // not just the bad member.
        stored.reset();
    }
    if (!stored) {
        Log::warning(kCategory, QStringLiteral("Unreadable pending notifications dropped: %1").arg(error));
        m_prefs.deleteKey(QLatin1String(kPendingKey));
        return;
    }
    for (const StoredNotification& s : *stored) {
        Entry entry;
        entry.notification = { s.title, s.body, s.categoryId, QDateTime::fromMSecsSinceEpoch(s.dueMs).toLocalTime() };
        // Serials are not stored; they only need to be unique within one run.
        entry.serial = m_nextSerial++;
        m_entries.push_back(entry);
    }
    Log::info(kCategory, QStringLiteral("Re-armed %1 pending notification(s)").arg(m_entries.size()));
    for (Entry& entry : m_entries) {
        arm(entry);
    }
}

void DesktopLocalNotifications::store() const
{
    // An empty list is kept as a missing key, which restore takes as nothing pending.
    if (m_entries.empty()) {
        m_prefs.deleteKey(QLatin1String(kPendingKey));
        return;
    }
    std::vector<StoredNotification> stored;
    for (const Entry& entry : m_entries) {
        const LocalNotification& n = entry.notification;
        stored.push_back({ n.title, n.body, n.categoryId, n.due.toMSecsSinceEpoch() });
    }
    m_prefs.setString(QLatin1String(kPendingKey), QString::fromUtf8(encodeJson(stored)));
}

void DesktopLocalNotifications::cancelAll()
{
    // The timer ids live in the entries, so cancelling has to come before the clear.
    for (const Entry& entry : m_entries) {
        m_scheduler.cancel(entry.timer);
    }
    m_entries.clear();
    store();
    Q_EMIT pendingChanged();
}

void DesktopLocalNotifications::schedule(const LocalNotification& notification)
{
    Entry entry;
    entry.notification = notification;
    entry.serial = m_nextSerial++;
    m_entries.push_back(entry);
    // Saved before the wait begins, so the notification is not lost if the app ends meanwhile.
    store();
    // arm writes the timer id into the entry it is given. It must be the element in the list, not
    // the local copy, or cancelAll could not find the timer.
    arm(m_entries.back());
    Q_EMIT pendingChanged();
}

QList<LocalNotification> DesktopLocalNotifications::pending() const
{
    QList<LocalNotification> out;
    for (const Entry& entry : m_entries) {
        out.append(entry.notification);
    }
    return out;
}

void DesktopLocalNotifications::arm(Entry& entry)
{
    const qint64 remaining = std::max<qint64>(0, m_clock.now().msecsTo(entry.notification.due));
    // A moment 150 minutes away is waited for in steps of 60, 60 and 30 minutes, and an overdue
    // one gets 0. Taking the minimum in 64 bits also keeps the cast from overflowing, as an int
    // holds less than 25 days of milliseconds.
    const int wait = int(std::min<qint64>(remaining, kMaxWaitMs));
    // The callback carries the serial, not a reference, because adding or erasing entries can move
    // the others in the vector.
    const quint64 serial = entry.serial;
    QPointer<DesktopLocalNotifications> self(this);
    entry.timer = m_scheduler.callLater(wait, [self, serial] {
        if (self) {
            self->check(serial);
        }
    });
}

void DesktopLocalNotifications::check(quint64 serial)
{
    const auto it = std::find_if(
        m_entries.begin(), m_entries.end(), [serial](const Entry& entry) { return entry.serial == serial; });
    if (it == m_entries.end()) {
        return;
    }
    // Reached early after a capped wait, or when the clock was set back. Arming again replaces the
    // id of the timer that has fired.
    if (m_clock.now() < it->notification.due) {
        arm(*it);
        return;
    }
    // Copied because erasing invalidates the iterator. The entry leaves the list and the store
    // before delivery, so a restart does not show it a second time.
    const LocalNotification due = it->notification;
    m_entries.erase(it);
    store();
    Q_EMIT pendingChanged();
    deliver(due);
}

void DesktopLocalNotifications::deliver(const LocalNotification& notification)
{
    Log::info(kCategory, QStringLiteral("Notification due: %1").arg(notification.title));
    // False when the presenter has been destroyed, is unavailable or reports failure. The entry is
    // already gone by now, so there is no second attempt.
    const bool shown = m_presenter && m_presenter->available() && m_presenter->show(notification);
    if (!shown) {
        Log::warning(kCategory,
            QStringLiteral("No desktop notification service: \"%1\" was not shown outside the app")
                .arg(notification.title));
    }
    // Independent of the presenter's result: an active app is told either way, with an empty
    // action id.
    if (m_appActive && m_appActive()) {
        Q_EMIT opened(QString(), true);
    }
}

} // namespace lantern
