#pragma once

#include "platform/HttpClient.h"

#include <QList>
#include <coroutine>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace lantern::test {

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
};

} // namespace lantern::test
