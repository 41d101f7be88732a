/*
 * Runs each fetch as a coroutine loop: the first request goes to the main address, every later one
 * to the backup, with a growing sleep between backup tries. The generation counter lets a newer
 * fetch retire an older one when that one resumes, and the time the panel was closed ends the
 * retries. A fetch only announces its body; the cache is filled by a separate call to keep().
 */
#include "pve/missions/MissionFeedClient.h"

#include "platform/Clock.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Scheduler.h"

#include <QPointer>
#include <algorithm>

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("missions");

    /// "8 s", "2 min" or "2 min 8 s" for the retry line.
    QString delayText(int ms)
    {
        // Milliseconds are cut off. 256000 ms gives 256 s, so "4 min 16 s"; 300000 ms leaves no
        // rest and gives "5 min".
        const int seconds = ms / 1000;
        if (seconds < 60) {
            return QStringLiteral("%1 s").arg(seconds);
        }
        const int rest = seconds % 60;
        return rest == 0 ? QStringLiteral("%1 min").arg(seconds / 60)
                         : QStringLiteral("%1 min %2 s").arg(seconds / 60).arg(rest);
    }

} // namespace

// The cache end starts an hour in the past, so hasFreshCache() is false until the first keep().
MissionFeedClient::MissionFeedClient(Clock& clock, Scheduler& scheduler, HttpClient& http, PrefStore& prefs,
    QString url, QString backupUrl, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_scheduler(scheduler)
    , m_http(http)
    , m_prefs(prefs)
    , m_url(std::move(url))
    , m_backupUrl(std::move(backupUrl))
    , m_cacheLifeEnd(clock.now().addSecs(-3600))
{
}

void MissionFeedClient::fetch()
{
    // A replaced retry loop ends without touching its text, so the line it left behind is cleared
    // here.
    setRetryText({});
    getNewValues(m_url);
}

void MissionFeedClient::setPanelOpen(bool open)
{
    // An invalid time stands for an open panel, which is also the state before the first call.
    m_closedSince = open ? QDateTime() : m_clock.now();
}

void MissionFeedClient::keep(const QByteArray& body)
{
    m_cacheLifeEnd = m_clock.now().addMSecs(kCacheLifeMs);
    m_cachedResponse = body;
}

bool MissionFeedClient::hasFreshCache() const
{
    return m_clock.now() < m_cacheLifeEnd;
}

QString MissionFeedClient::feedEndpoint(const QString& targetUrl) const
{
    // Read again for each request and applied to the backup as well, so a changed override takes
    // effect at the next try.
    const QString override = m_prefs.getString(QStringLiteral("ALERTS_OVERRIDE_URL"));
    return override.isEmpty() ? targetUrl : override;
}

bool MissionFeedClient::closedTooLong() const
{
    return m_closedSince.isValid() && m_closedSince.msecsTo(m_clock.now()) >= kStopRetryingClosedMs;
}

QCoro::Task<> MissionFeedClient::getNewValues(QString targetUrl)
{
    // The client may be destroyed while the coroutine is suspended, so after each wait this
    // pointer is tested before any member is read.
    QPointer<MissionFeedClient> self(this);
    const quint64 generation = ++m_generation;
    setWaiting(true);
    bool atBackup = false;
    int retryDelayMs = kFirstBackupRetryMs;
    for (;;) {
        const QString url = feedEndpoint(targetUrl) + QStringLiteral("?t=") + m_clock.ticksText();
        const HttpResponse response = co_await m_http.get(url);
        if (!self || generation != m_generation) {
            co_return;
        }
        if (response.ok()) {
            setRetryText({});
            Q_EMIT received(response.body);
            // A receiver may have started another fetch or destroyed the client; the waiting flag
            // then no longer belongs to this run.
            if (self && generation == m_generation) {
                setWaiting(false);
            }
            co_return;
        }
        Q_EMIT failed(QStringLiteral("ERROR: ") + response.error + QStringLiteral(" | ") + response.text());
        Log::debug(kCategory, QStringLiteral("Using backup..."));
        // False on the first failure, which therefore goes to the backup at once, without a sleep.
        if (atBackup) {
            // The backup failed too: ask it again later, each time waiting twice as long, and give
            // up once the panel has been closed for a while. No request is in flight while
            // waiting, so a refresh from the player starts a fresh fetch at once.
            if (closedTooLong()) {
                break;
            }
            setWaiting(false);
            const QString at = m_clock.now().addMSecs(retryDelayMs).toString(QStringLiteral("H:mm:ss"));
            setRetryText(QStringLiteral("Backup unavailable. Next try in %1 (at %2)").arg(delayText(retryDelayMs), at));
            Log::debug(kCategory, QStringLiteral("Backup failed; next try in %1 ms").arg(retryDelayMs));
            co_await m_scheduler.sleep(retryDelayMs);
            if (!self || generation != m_generation) {
                co_return;
            }
            // Tested again because the closing time may have run out during the sleep.
            if (closedTooLong()) {
                break;
            }
            // The waits run 2 s, 4 s, 8 s and so on to 256 s; the next doubling, 512 s, is capped
            // at 300 s.
            retryDelayMs = std::min(retryDelayMs * 2, kMaxBackupRetryMs);
            setWaiting(true);
            setRetryText(QStringLiteral("Trying the backup again..."));
        }
        atBackup = true;
        targetUrl = m_backupUrl;
    }
    Log::debug(kCategory, QStringLiteral("Stopped retrying the backup: the mission panel is closed"));
    setRetryText(QStringLiteral("Stopped retrying. Refresh to try again."));
    setWaiting(false);
}

void MissionFeedClient::setWaiting(bool on)
{
    if (m_waiting != on) {
        m_waiting = on;
        Q_EMIT waitingChanged();
    }
}

void MissionFeedClient::setRetryText(const QString& text)
{
    if (text != m_retry) {
        m_retry = text;
        Q_EMIT retryTextChanged();
    }
}

} // namespace lantern
