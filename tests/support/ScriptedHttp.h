#pragma once

#include "platform/HttpClient.h"

#include <QList>
#include <QPointer>
#include <coroutine>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace lantern::test {

/// A streaming GET that the test drives: `open`, `send` pieces, then `end` or `fail`. It stays
/// unanswered until the test acts; `aborted` says whether the client gave up on it.
class ScriptedStream final : public HttpStream {
    Q_OBJECT
public:
    explicit ScriptedStream(QString url)
        : url(std::move(url))
    {
    }
    const QString url;
    bool aborted = false;

    void open(int status = 200) { Q_EMIT opened(status); }
    void send(const QByteArray& piece) { Q_EMIT received(piece); }
    /// The server closes the stream cleanly.
    void end() { finish(HttpResponse {}); }
    void fail(const QString& error, int status = 0, const QByteArray& body = {})
    {
        finish(HttpResponse { body, error, status });
    }
    void abort() override
    {
        aborted = aborted || !isFinished();
        finish(HttpResponse { {}, QStringLiteral("Stream aborted"), 0 });
    }
};

/// A scripted HTTP client: answers are set per address (the query is ignored when matching
/// unless the rule names one), every request is recorded, and an address can be made to hang
/// until the test releases it.
class ScriptedHttp final : public HttpClient {
public:
    struct Request {
        QByteArray method;
        QString url;
        HttpHeaders headers;
        QByteArray body;
        [[nodiscard]] QByteArray header(const QByteArray& name) const;
        /// The address without its query.
        [[nodiscard]] QString path() const;
    };

    /// Every request for `url` gets this answer (until replaced).
    void respond(const QString& url, const QByteArray& body, int status = 200);
    /// Every request for `url` fails with `error` (body optional).
    void fail(const QString& url, const QString& error, const QByteArray& body = {}, int status = 500);
    /// Queues a one-time answer for `url`, used before the standing answer.
    void respondOnce(const QString& url, const QByteArray& body, int status = 200);
    void failOnce(const QString& url, const QString& error, const QByteArray& body = {}, int status = 500);
    /// Requests for `url` wait until `release` is called.
    void hang(const QString& url);
    /// Answers the oldest waiting request for `url`; false if none waits.
    bool release(const QString& url, const HttpResponse& response);
    [[nodiscard]] int waiting(const QString& url) const;

    [[nodiscard]] const QList<Request>& requests() const { return m_requests; }
    [[nodiscard]] int count(const QString& url) const;
    void clearRequests() { m_requests.clear(); }

    /// Answers every request still waiting with an error, so no task is left suspended (and its
    /// frame unfreed) when a test ends with a request hanging.
    ~ScriptedHttp() override;

    QCoro::Task<HttpResponse> get(QString url, HttpHeaders headers = {}) override;
    QCoro::Task<HttpResponse> post(QString url, QByteArray body, HttpHeaders headers = {}) override;
    /// Records the request ("STREAM") and hands out a `ScriptedStream` for the test to drive.
    std::unique_ptr<HttpStream> openStream(QString url, HttpHeaders headers = {}) override;

    /// Every stream opened so far, oldest first (null once the client deleted one).
    [[nodiscard]] const QList<QPointer<ScriptedStream>>& streams() const { return m_streams; }
    /// The newest stream, or null.
    [[nodiscard]] ScriptedStream* lastStream() const { return m_streams.isEmpty() ? nullptr : m_streams.back().data(); }

private:
    struct Pending {
        std::optional<HttpResponse> response;
        std::coroutine_handle<> handle;
    };
    struct Awaiter {
        std::shared_ptr<Pending> pending;
        [[nodiscard]] bool await_ready() const noexcept { return pending->response.has_value(); }
        void await_suspend(std::coroutine_handle<> h) const noexcept { pending->handle = h; }
        HttpResponse await_resume() const { return *pending->response; }
    };
    QCoro::Task<HttpResponse> handle(QByteArray method, QString url, QByteArray body, HttpHeaders headers);
    [[nodiscard]] QString keyFor(const QString& url) const;

    std::map<QString, HttpResponse> m_standing;
    std::map<QString, std::deque<HttpResponse>> m_once;
    std::map<QString, bool> m_hanging;
    std::map<QString, std::deque<std::shared_ptr<Pending>>> m_waiting;
    QList<Request> m_requests;
    QList<QPointer<ScriptedStream>> m_streams;
};

} // namespace lantern::test
