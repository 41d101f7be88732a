#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

namespace lantern {

class Clock;
class HttpClient;
class PrefStore;
class Scheduler;

/// Fetches the mission feed document and keeps the last good one: a GET of the feed endpoint
/// (or of the descriptor's override), the backup endpoint when it fails, and the backup asked
/// again with a growing delay while it keeps failing, until it answers, a newer fetch replaces
/// this one, or the panel has been closed for a while. It says what it brought back and knows
/// nothing of what the feed holds.
class MissionFeedClient : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kCacheLifeMs = 3LL * 60 * 1000;
    static constexpr int kFirstBackupRetryMs = 2000;
    static constexpr int kMaxBackupRetryMs = 5 * 60 * 1000;
    static constexpr qint64 kStopRetryingClosedMs = 10LL * 60 * 1000;

    /// `url` is the feed endpoint, `backupUrl` the one asked when it fails.
    MissionFeedClient(Clock& clock, Scheduler& scheduler, HttpClient& http, PrefStore& prefs, QString url,
        QString backupUrl, QObject* parent = nullptr);

    /// Starts a fetch at the feed endpoint; an older fetch still running (a hung request, a
    /// backup retry that waits) ends without delivering anything.
    void fetch();
    /// Whether the panel that shows the feed is open; a backup retry loop ends once it has been
    /// closed for ten minutes.
    void setPanelOpen(bool open);

    /// A request is in flight (not while a backup retry waits).
    [[nodiscard]] bool waiting() const { return m_waiting; }
    /// When the backup is tried next, or why it is not; empty while nothing waits.
    [[nodiscard]] QString retryText() const { return m_retry; }

    /// Keeps a good answer for re-showing for the next three minutes.
    void keep(const QByteArray& body);
    /// Whether a kept answer may still be re-shown.
    [[nodiscard]] bool hasFreshCache() const;
    [[nodiscard]] const QByteArray& cachedResponse() const { return m_cachedResponse; }
    [[nodiscard]] QDateTime cacheLifeEnd() const { return m_cacheLifeEnd; }

Q_SIGNALS:
    /// An endpoint answered; `waiting` stays set until the receivers have handled it.
    void received(const QByteArray& body);
    /// A request failed: "ERROR: " + error text + " | " + body.
    void failed(const QString& status);
    void waitingChanged();
    void retryTextChanged();

private:
    QCoro::Task<> getNewValues(QString targetUrl);
    [[nodiscard]] QString feedEndpoint(const QString& targetUrl) const;
    [[nodiscard]] bool closedTooLong() const;
    void setWaiting(bool on);
    void setRetryText(const QString& text);

    Clock& m_clock;
    Scheduler& m_scheduler;
    HttpClient& m_http;
    PrefStore& m_prefs;
    const QString m_url;
    const QString m_backupUrl;
    bool m_waiting = false;
    QString m_retry;
    QDateTime m_cacheLifeEnd;
    QByteArray m_cachedResponse;
    QDateTime m_closedSince;
    // Each fetch carries the generation it was started in; a fetch that finds a newer one when it
    // resumes has been replaced and ends without delivering.
    quint64 m_generation = 0;
};

} // namespace lantern
