#pragma once

#include "platform/PushMessaging.h"

#include <QByteArray>
#include <QStringList>
#include <deque>
#include <memory>
#include <set>

namespace lantern {

class HttpClient;
struct HttpResponse;
class HttpStream;
class PrefStore;
class Scheduler;

/// The desktop push service on the open ntfy HTTP protocol: one streaming GET of
/// "<server><topics>/json" for the comma-joined topic list, read as newline-delimited JSON events.
/// The device token is an install identifier made once and kept in the preference store; it is
/// also a topic of its own, so a server can reach this one device, and it is handed out when the
/// first stream opens (a machine without a push server never gets one). A stream that drops,
/// ends, falls silent or sends an overlong line is opened again after a delay that doubles up to
/// a bound and starts over once a stream proves healthy; a change of the topic set reopens it at
/// once, several changes in one turn of the loop together. Lines that are not events are skipped.
class NtfyPushService final : public PushMessaging {
    Q_OBJECT
public:
    struct Config {
        /// The ntfy server's base address, ending in "/".
        QString serverUrl;
        int retryMinMs = 2000;
        int retryMaxMs = 5 * 60 * 1000;
        /// A stream that sends nothing (not even a keepalive) for this long is reopened.
        int silenceMs = 90 * 1000;
    };
    static constexpr const char* kInstallIdKey = "PUSH_INSTALL_ID";
    /// A line longer than this without an end is no event; the stream is reopened.
    static constexpr int kMaxLineBytes = 64 * 1024;

    NtfyPushService(HttpClient& http, Scheduler& scheduler, PrefStore& prefs, Config config, QObject* parent = nullptr);
    ~NtfyPushService() override;

    QCoro::Task<ServiceStatus> checkDependencies() override;
    void start() override;
    void subscribe(const QString& topic) override;
    void unsubscribe(const QString& topic) override;
    [[nodiscard]] QString token() const override { return m_token; }

    /// A deep link from the command line or another launch; held until `start` when it comes
    /// before the app listens.
    void deliverLink(const QString& url);

    /// The subscribed topic names, sorted (the device's own topic aside).
    [[nodiscard]] QStringList topics() const;
    /// A stream is open and has sent its first event.
    [[nodiscard]] bool connected() const { return m_open; }
    /// The delay before the next reconnection after a failure.
    [[nodiscard]] int retryDelayMs() const { return m_delayMs; }
    /// The device's own topic (made on first use).
    [[nodiscard]] QString installId();
    /// 1 to 64 of [-_A-Za-z0-9], the topic names an ntfy server accepts.
    [[nodiscard]] static bool isTopicName(const QString& name);

Q_SIGNALS:
    /// A stream opened (its first event came) or ended.
    void connectedChanged(bool connected);

private:
    void connectNow(bool resume);
    void dropStream();
    void streamFinished(const HttpResponse& result);
    void scheduleRetry(const QString& why);
    void scheduleTopicChange();
    void applyTopicChange();
    void armSilenceWatch();
    void cancelTimer(quint64& id);
    void readPiece(const QByteArray& piece);
    void readLine(const QByteArray& line);
    void markOpen();
    [[nodiscard]] QString topicName(const QString& topic) const;

    HttpClient& m_http;
    Scheduler& m_scheduler;
    PrefStore& m_prefs;
    Config m_config;
    std::unique_ptr<HttpStream> m_stream;
    quint64 m_generation = 0;
    quint64 m_retryTimer = 0;
    quint64 m_silenceTimer = 0;
    quint64 m_changeTimer = 0;
    int m_delayMs = 0;
    QByteArray m_buffer;
    bool m_started = false;
    bool m_open = false;
    QString m_token;
    QString m_installId;
    std::set<QString> m_topics;
    QString m_lastId;
    std::deque<QString> m_seenIds;
    QStringList m_pendingLinks;
};

} // namespace lantern
