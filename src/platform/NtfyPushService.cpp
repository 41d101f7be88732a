/*
 * Receives push messages over one long-lived HTTP stream of JSON lines from an ntfy server, asked
 * for by topic names in the URL. `start` opens the stream; its bytes pass through `readPiece` and
 * `readLine`, which turn them into signals. A finished stream, a long silence or an overlong line
 * leads to `scheduleRetry`, which reopens after a growing delay. A generation number, raised
 * whenever a stream is dropped or opened, lets callbacks and loops notice that their stream is no
 * longer current. Topics changed before `start` are just collected for the first connection.
 */
#include "platform/NtfyPushService.h"

#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Scheduler.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>
#include <algorithm>
#include <utility>

namespace lantern {
namespace {

    const QString kCat = QStringLiteral("push");
    // Message ids remembered to drop a message that a resumed stream sends again.
    constexpr size_t kSeenIds = 64;

    // Ids come from the server and go back into a query, so only plain ones are used.
    bool isPlainId(const QString& id)
    {
        static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9]{1,32}$"));
        return re.match(id).hasMatch();
    }

} // namespace

NtfyPushService::NtfyPushService(
    HttpClient& http, Scheduler& scheduler, PrefStore& prefs, Config config, QObject* parent)
    : PushMessaging(parent)
    , m_http(http)
    , m_scheduler(scheduler)
    , m_prefs(prefs)
    , m_config(std::move(config))
    , m_delayMs(m_config.retryMinMs)
{
    // `connectNow` appends the topic names directly, so the address must end in a slash. An empty
    // address stays empty, and `checkDependencies` then reports it as invalid.
    if (!m_config.serverUrl.isEmpty() && !m_config.serverUrl.endsWith(QLatin1Char('/'))) {
        m_config.serverUrl += QLatin1Char('/');
    }
}

NtfyPushService::~NtfyPushService()
{
    // The timer callbacks capture `this`, so none may stay scheduled past this point.
    cancelTimer(m_retryTimer);
    cancelTimer(m_silenceTimer);
    cancelTimer(m_changeTimer);
    if (m_stream) {
        // Disconnected before the abort, so a signal the abort may raise can't reach an object
        // being destroyed.
        m_stream->disconnect(this);
        m_stream->abort();
    }
}

// The permitted characters exclude the comma, slash and question mark, which would change the
// meaning of the URL that `connectNow` joins from these names.
bool NtfyPushService::isTopicName(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[-_A-Za-z0-9]{1,64}$"));
    return re.match(name).hasMatch();
}

QString NtfyPushService::installId()
{
    if (!m_installId.isEmpty()) {
        return m_installId;
    }
    QString id = m_prefs.getString(QString::fromLatin1(kInstallIdKey));
    // A stored value that could not serve as a topic is replaced and saved again. A new id has 8
    // characters of prefix and 32 hex digits, 40 in all, within the limit of 64.
    if (!id.startsWith(QLatin1String("lantern-")) || !isTopicName(id)) {
        id = QStringLiteral("lantern-") + QUuid::createUuid().toString(QUuid::Id128);
        m_prefs.setString(QString::fromLatin1(kInstallIdKey), id);
    }
    m_installId = id;
    return m_installId;
}

QCoro::Task<ServiceStatus> NtfyPushService::checkDependencies()
{
    const QUrl server(m_config.serverUrl);
    ServiceStatus status = ServiceStatus::Available;
    if (!server.isValid() || server.host().isEmpty()
        || !(server.scheme() == QLatin1String("http") || server.scheme() == QLatin1String("https"))) {
        Log::warning(kCat, QStringLiteral("Push server address is not usable: \"%1\"").arg(m_config.serverUrl));
        status = ServiceStatus::Invalid;
    }
    co_return status;
}

void NtfyPushService::start()
{
    // The list is emptied before the first signal, so a link queued by a handler doesn't alter the
    // list being walked. This happens even when the stream already exists.
    const QStringList links = std::exchange(m_pendingLinks, {});
    for (const QString& link : links) {
        Q_EMIT linkReceived(link);
    }
    if (m_stream) {
        return;
    }
    m_started = true;
    // A retry asked for by the user goes now; the growing delay is kept for later failures.
    cancelTimer(m_retryTimer);
    connectNow(true);
}

void NtfyPushService::deliverLink(const QString& url)
{
    // With no listener the signal would be lost, so the link waits for the next `start`.
    if (isSignalConnected(QMetaMethod::fromSignal(&PushMessaging::linkReceived))) {
        Q_EMIT linkReceived(url);
    } else {
        m_pendingLinks << url;
    }
}

QString NtfyPushService::topicName(const QString& topic) const
{
    const QString prefix = QString::fromLatin1(kTopicPrefix);
    if (!topic.startsWith(prefix) || !isTopicName(topic.mid(prefix.size()))) {
        return {};
    }
    return topic.mid(prefix.size());
}

void NtfyPushService::subscribe(const QString& topic)
{
    const QString name = topicName(topic);
    if (name.isEmpty()) {
        Log::warning(kCat, QStringLiteral("Refused push topic \"%1\"").arg(topic));
        return;
    }
    // Only a name new to the set reopens the stream; a repeated subscription costs nothing.
    if (m_topics.insert(name).second) {
        scheduleTopicChange();
    }
}

void NtfyPushService::unsubscribe(const QString& topic)
{
    const QString name = topicName(topic);
    if (!name.isEmpty() && m_topics.erase(name) > 0) {
        scheduleTopicChange();
    }
}

QStringList NtfyPushService::topics() const
{
    return QStringList(m_topics.begin(), m_topics.end());
}

void NtfyPushService::connectNow(bool resume)
{
    dropStream();
    QStringList names { installId() };
    for (const QString& topic : m_topics) {
        names << topic;
    }
    QString url = m_config.serverUrl + names.join(QLatin1Char(',')) + QStringLiteral("/json");
    // Resuming asks the server for what followed the last message seen. With no last id, or one
    // that isn't plain, the stream opens without that request.
    if (resume && isPlainId(m_lastId)) {
        url += QStringLiteral("?since=") + m_lastId;
    }
    Log::debug(kCat, QStringLiteral("Opening push stream %1").arg(url));
    m_stream = m_http.openStream(url);
    const quint64 generation = ++m_generation;
    connect(m_stream.get(), &HttpStream::received, this, [this, generation](const QByteArray& piece) {
        if (generation == m_generation) {
            readPiece(piece);
        }
    });
    connect(m_stream.get(), &HttpStream::finished, this, [this, generation](const HttpResponse& result) {
        if (generation == m_generation) {
            streamFinished(result);
        }
    });
    // Armed before anything arrives, so a connection that never answers is also given up and
    // retried.
    armSilenceWatch();
}

void NtfyPushService::dropStream()
{
    ++m_generation;
    cancelTimer(m_silenceTimer);
    // Closing is announced only if opening was, and the flag falls first so that a handler sees
    // the new state.
    if (m_open) {
        m_open = false;
        Q_EMIT connectedChanged(false);
    }
    m_buffer.clear();
    if (m_stream) {
        HttpStream* stream = m_stream.release();
        stream->disconnect(this);
        stream->abort();
        stream->deleteLater();
    }
}

void NtfyPushService::streamFinished(const HttpResponse& result)
{
    // The stream may be the sender of this call; it goes once the call has returned.
    dropStream();
    scheduleRetry(result.ok() ? QStringLiteral("the server closed the stream") : result.error);
}

void NtfyPushService::scheduleRetry(const QString& why)
{
    dropStream();
    cancelTimer(m_retryTimer);
    // The current delay is used and the next one doubled up to the maximum: with limits of 1000
    // and 60000 ms the waits run 1000, 2000, 4000 and so on to 32000, then 60000.
    const int delay = m_delayMs;
    m_delayMs = std::min(m_config.retryMaxMs, std::max(m_config.retryMinMs, m_delayMs * 2));
    Log::info(kCat, QStringLiteral("Push stream ended (%1); trying again in %2 s").arg(why).arg(delay / 1000.0));
    m_retryTimer = m_scheduler.callLater(delay, [this] {
        m_retryTimer = 0;
        connectNow(true);
    });
}

void NtfyPushService::scheduleTopicChange()
{
    // Several changes in a row share one pending timer, so three subscriptions lead to one
    // reopening with the full set.
    if (!m_started || m_changeTimer) {
        return;
    }
    m_changeTimer = m_scheduler.callLater(0, [this] {
        m_changeTimer = 0;
        applyTopicChange();
    });
}

void NtfyPushService::applyTopicChange()
{
    // While a retry waits, it will ask for the new set; reopening now would defeat the delay.
    if (m_retryTimer) {
        return;
    }
    connectNow(false);
}

void NtfyPushService::armSilenceWatch()
{
    cancelTimer(m_silenceTimer);
    if (m_config.silenceMs <= 0) {
        return;
    }
    m_silenceTimer = m_scheduler.callLater(m_config.silenceMs, [this] {
        m_silenceTimer = 0;
        scheduleRetry(QStringLiteral("silent for %1 s").arg(m_config.silenceMs / 1000));
    });
}

void NtfyPushService::cancelTimer(quint64& id)
{
    if (id) {
        m_scheduler.cancel(id);
        id = 0;
    }
}

void NtfyPushService::readPiece(const QByteArray& piece)
{
    armSilenceWatch();
    // Pieces may end anywhere, even inside a UTF-8 character, so bytes are gathered until a
    // newline completes a line. After `{"a":1}\n{"b"` the first object is read and `{"b"` waits.
    m_buffer += piece;
    const quint64 generation = m_generation;
    qsizetype end = 0;
    while ((end = m_buffer.indexOf('\n')) >= 0) {
        const QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 1);
        readLine(line);
        if (generation != m_generation) {
            return; // a handler reopened or dropped the stream
        }
    }
    // Complete lines are already removed, so the limit applies to the unfinished remainder alone.
    if (m_buffer.size() > kMaxLineBytes) {
        scheduleRetry(QStringLiteral("a line longer than %1 bytes").arg(kMaxLineBytes));
    }
}

void NtfyPushService::readLine(const QByteArray& line)
{
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty()) {
        return;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(trimmed);
    if (!doc.isObject()) {
        Log::debug(kCat, QStringLiteral("Skipped a push line that is not an event"));
        return;
    }
    const QJsonObject event = doc.object();
    const QString kind = event.value(QLatin1String("event")).toString();
    // Opening alone leaves the retry delay as it is; a keepalive or message resets it. A server
    // that accepts and then drops each connection thus still meets growing waits.
    if (kind == QLatin1String("open")) {
        markOpen();
        return;
    }
    if (kind == QLatin1String("keepalive")) {
        markOpen();
        m_delayMs = m_config.retryMinMs;
        return;
    }
    if (kind != QLatin1String("message")) {
        return;
    }
    markOpen();
    m_delayMs = m_config.retryMinMs;
    const QString id = event.value(QLatin1String("id")).toString();
    if (!id.isEmpty()) {
        if (std::find(m_seenIds.begin(), m_seenIds.end(), id) != m_seenIds.end()) {
            return;
        }
        m_seenIds.push_back(id);
        // The oldest id makes room once a 65th is added.
        if (m_seenIds.size() > kSeenIds) {
            m_seenIds.pop_front();
        }
        // Stored before the message is emitted, so a reconnect begun by a handler resumes after
        // this message.
        m_lastId = id;
    }
    PushMessage message;
    message.topic = event.value(QLatin1String("topic")).toString();
    for (const char* key : { "message", "title" }) {
        const QJsonValue value = event.value(QLatin1String(key));
        // A missing or non-string member gets no entry in the data, rather than an empty text.
        if (value.isString()) {
            message.data.insert(QString::fromLatin1(key), value.toString());
        }
    }
    Q_EMIT messageReceived(message);
}

void NtfyPushService::markOpen()
{
    if (m_open) {
        return;
    }
    m_open = true;
    Log::info(kCat, QStringLiteral("Push stream open"));
    Q_EMIT connectedChanged(true);
    // The token is the install id, itself a subscribed topic, and it is announced on the first
    // opening only; later reconnects find it set.
    if (m_token.isEmpty()) {
        m_token = installId();
        Q_EMIT tokenReceived(m_token);
    }
}

} // namespace lantern
