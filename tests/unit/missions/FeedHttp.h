#pragma once

#include "platform/HttpClient.h"
#include "support/ScriptedHttp.h"

#include <QSet>
#include <coroutine>
#include <deque>
#include <map>
#include <memory>
#include <optional>

namespace lantern::test {

/// Scripted answers by address without the query, with every request recorded by the fixture's
/// scripted client underneath (which is given no answers of its own). Answers are copied into named
/// variables and awaiters are named: GCC 12 moves from a `co_return` operand that is not a local
/// and destroys a temporary awaiter of a suspended `co_await` twice, which the shared scripted
/// client's standing and hanging answers run into.
class FeedHttp final : public HttpClient {
public:
    explicit FeedHttp(ScriptedHttp& recorder)
        : m_recorder(recorder)
    {
    }
    void respond(const QString& url, const QByteArray& body) { m_standing[url] = HttpResponse { body, {}, 200 }; }
    void fail(const QString& url, const QString& error, const QByteArray& body = {}, int status = 500)
    {
        m_standing[url] = HttpResponse { body, error, status };
    }
    void failOnce(const QString& url, const QString& error) { m_once[url].push_back(HttpResponse { {}, error, 500 }); }
    void hang(const QString& url) { m_hung.insert(url); }
    /// Answers the oldest waiting request for `url`; false if none waits.
    bool release(const QString& url, const HttpResponse& response)
    {
        auto& queue = m_waiting[url];
        if (queue.empty()) {
            return false;
        }
        const std::shared_ptr<Pending> pending = queue.front();
        queue.pop_front();
        pending->response = response;
        pending->handle.resume();
        return true;
    }

    QCoro::Task<HttpResponse> get(QString url, HttpHeaders headers = {}) override
    {
        HttpResponse recorded = co_await m_recorder.get(url, headers);
        const QString path = url.left(url.indexOf(QLatin1Char('?')));
        if (m_hung.contains(path)) {
            auto pending = std::make_shared<Pending>();
            m_waiting[path].push_back(pending);
            Awaiter awaiter { pending };
            HttpResponse answer = co_await awaiter;
            co_return answer;
        }
        HttpResponse answer = answerFor(path, recorded);
        co_return answer;
    }
    QCoro::Task<HttpResponse> post(QString url, QByteArray body, HttpHeaders headers = {}) override
    {
        HttpResponse answer = co_await m_recorder.post(url, body, headers);
        co_return answer;
    }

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
    HttpResponse answerFor(const QString& path, const HttpResponse& unscripted)
    {
        if (auto it = m_once.find(path); it != m_once.end() && !it->second.empty()) {
            HttpResponse answer = it->second.front();
            it->second.pop_front();
            return answer;
        }
        const auto it = m_standing.find(path);
        return it == m_standing.end() ? unscripted : it->second;
    }

    ScriptedHttp& m_recorder;
    std::map<QString, HttpResponse> m_standing;
    std::map<QString, std::deque<HttpResponse>> m_once;
    QSet<QString> m_hung;
    std::map<QString, std::deque<std::shared_ptr<Pending>>> m_waiting;
};

} // namespace lantern::test
