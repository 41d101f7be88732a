/*
 * Answers GET and POST requests from tables the test fills, without a network. Both go through one
 * coroutine that records the request, finds the key its rules are filed under, and tries hanging,
 * one-time and standing rules in that order before falling back to a 404. A hanging request
 * suspends and leaves its state in a queue, until `release` or the destructor stores a response
 * there and resumes it.
 */
#include "support/ScriptedHttp.h"

namespace lantern::test {

QByteArray ScriptedHttp::Request::header(const QByteArray& name) const
{
    for (const auto& [k, v] : headers) {
        // HTTP header names ignore case, so the lookup does too; the first match wins.
        if (k.compare(name, Qt::CaseInsensitive) == 0) {
            return v;
        }
    }
    return {};
}

QString ScriptedHttp::Request::path() const
{
    const auto q = url.indexOf(QLatin1Char('?'));
    return q < 0 ? url : url.left(q);
}

void ScriptedHttp::respond(const QString& url, const QByteArray& body, int status)
{
    m_standing[url] = HttpResponse { body, {}, status };
}

void ScriptedHttp::fail(const QString& url, const QString& error, const QByteArray& body, int status)
{
    m_standing[url] = HttpResponse { body, error, status };
}

void ScriptedHttp::respondOnce(const QString& url, const QByteArray& body, int status)
{
    m_once[url].push_back(HttpResponse { body, {}, status });
}

void ScriptedHttp::failOnce(const QString& url, const QString& error, const QByteArray& body, int status)
{
    m_once[url].push_back(HttpResponse { body, error, status });
}

void ScriptedHttp::hang(const QString& url)
{
    // The mark stays until destruction, so later requests for the address wait as well, even after
    // a `release`.
    m_hanging[url] = true;
}

bool ScriptedHttp::release(const QString& url, const HttpResponse& response)
{
    auto it = m_waiting.find(url);
    if (it == m_waiting.end() || it->second.empty()) {
        return false;
    }
    auto pending = it->second.front();
    // Taken off the queue before resuming, because the resumed task may ask for the same address
    // again and add to this queue.
    it->second.pop_front();
    // The response has to be stored before the resume, since `await_resume` reads it straight
    // away.
    pending->response = response;
    if (pending->handle) {
        pending->handle.resume();
    }
    return true;
}

int ScriptedHttp::waiting(const QString& url) const
{
    const auto it = m_waiting.find(url);
    return it == m_waiting.end() ? 0 : int(it->second.size());
}

int ScriptedHttp::count(const QString& url) const
{
    int n = 0;
    for (const auto& r : m_requests) {
        // An address without a query counts requests with any query: after "/a?x=1" and "/a?x=2",
        // "/a" gives 2 and "/a?x=1" gives 1.
        if (r.url == url || r.path() == url) {
            ++n;
        }
    }
    return n;
}

QString ScriptedHttp::keyFor(const QString& url) const
{
    // An exact rule wins over one for the address without its query.
    if (m_standing.count(url) || m_once.count(url) || m_hanging.count(url)) {
        return url;
    }
    const auto q = url.indexOf(QLatin1Char('?'));
    // With a rule for "/doc" only, a request for "/doc?t=1" gets the key "/doc".
    return q < 0 ? url : url.left(q);
}

ScriptedHttp::~ScriptedHttp()
{
    // Waiting tasks resume into objects that may be gone; each checks its guard first.
    m_hanging.clear();
    // The hanging marks are already gone, so a task that asks again on resuming is answered at
    // once and adds nothing to these queues.
    for (auto& [key, queue] : m_waiting) {
        while (!queue.empty()) {
            const auto pending = queue.front();
            queue.pop_front();
            pending->response = HttpResponse { {}, QStringLiteral("The test ended"), 0 };
            if (pending->handle) {
                pending->handle.resume();
            }
        }
    }
}

QCoro::Task<HttpResponse> ScriptedHttp::get(QString url, HttpHeaders headers)
{
    HttpResponse response = co_await handle("GET", std::move(url), {}, std::move(headers));
    co_return response;
}

QCoro::Task<HttpResponse> ScriptedHttp::post(QString url, QByteArray body, HttpHeaders headers)
{
    HttpResponse response = co_await handle("POST", std::move(url), std::move(body), std::move(headers));
    co_return response;
}

std::unique_ptr<HttpStream> ScriptedHttp::openStream(QString url, HttpHeaders headers)
{
    m_requests.append(Request { "STREAM", url, headers, {} });
    auto stream = std::make_unique<ScriptedStream>(url);
    m_streams.append(stream.get());
    return stream;
}

QCoro::Task<HttpResponse> ScriptedHttp::handle(QByteArray method, QString url, QByteArray body, HttpHeaders headers)
{
    m_requests.append(Request { method, url, headers, body });
    // Waiting requests are queued under this key, so if the hanging rule names no query, `release`
    // and `waiting` must be given the address without one.
    const QString key = keyFor(url);
    // Answers are copied into named locals before co_return: GCC 12 moves from an lvalue in
    // co_return and destroys a temporary awaiter twice, so neither form is used here.
    if (m_hanging.count(key)) {
        // Shared ownership keeps the response alive for the awaiter after the queue has let its
        // entry go.
        auto pending = std::make_shared<Pending>();
        m_waiting[key].push_back(pending);
        Awaiter awaiter { pending };
        HttpResponse answered = co_await awaiter;
        co_return answered;
    }
    if (auto it = m_once.find(key); it != m_once.end() && !it->second.empty()) {
        HttpResponse once = it->second.front();
        it->second.pop_front();
        co_return once;
    }
    if (auto it = m_standing.find(key); it != m_standing.end()) {
        HttpResponse standing = it->second;
        co_return standing;
    }
    HttpResponse none { {}, QStringLiteral("No scripted answer for %1").arg(url), 404 };
    co_return none;
}

} // namespace lantern::test
