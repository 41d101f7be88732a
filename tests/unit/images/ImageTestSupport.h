#pragma once

#include "images/ImageCacheRequester.h"
#include "platform/HttpClient.h"
#include "support/ScriptedHttp.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSet>
#include <QStringList>
#include <coroutine>
#include <deque>
#include <map>
#include <memory>
#include <optional>

namespace lantern::test {

/// PNG bytes of a plain picture of the given size.
inline QByteArray pngBytes(int width, int height, QColor colour = Qt::darkCyan)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

/// A requester that records what the cache asked and told it.
class RecordingRequester final : public ImageCacheRequester {
public:
    struct Loaded {
        QSize size;
        double width;
        double height;
        QString url;
    };
    bool wanted = true;
    QStringList asked;
    QStringList errors;
    QList<Loaded> loaded;
    /// Every call in order: "wanted <url>", "error", "loaded <url>".
    QStringList events;

    bool isWanted(const QString& urlToLoad) override
    {
        asked << urlToLoad;
        events << QStringLiteral("wanted ") + urlToLoad;
        return wanted;
    }
    void onError(const QString& message) override
    {
        errors << message;
        events << QStringLiteral("error");
    }
    void SpriteLoaded(const QImage& sprite, double width, double height, const QString& loadedUrl) override
    {
        loaded.append({ sprite.size(), width, height, loadedUrl });
        events << QStringLiteral("loaded ") + loadedUrl;
    }
};

/// Scripted answers for the image tests, with requests recorded by the fixture's scripted client
/// underneath (which is given no answers of its own). Answers for some addresses can be made to
/// wait until the test lets them through. Answers are handed out as copies kept in named
/// variables and awaiters are named too: GCC 12 moves from the operand of `co_return` even when
/// it is not a local, and destroys a temporary awaiter of a suspended `co_await` twice.
class GatedHttp final : public HttpClient {
public:
    explicit GatedHttp(ScriptedHttp& recorder)
        : m_recorder(recorder)
    {
    }
    void respond(const QString& url, const QByteArray& body) { m_standing[url] = HttpResponse { body, {}, 200 }; }
    void fail(const QString& url, const QString& error, int status = 500)
    {
        m_standing[url] = HttpResponse { {}, error, status };
    }
    void respondOnce(const QString& url, const QByteArray& body)
    {
        m_once[url].push_back(HttpResponse { body, {}, 200 });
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
    [[nodiscard]] int waiting(const QString& url) const
    {
        const auto it = m_waiting.find(url);
        return it == m_waiting.end() ? 0 : int(it->second.size());
    }

    QCoro::Task<HttpResponse> get(QString url, HttpHeaders headers = {}) override
    {
        HttpResponse recorded = co_await m_recorder.get(url, headers);
        if (m_hung.contains(url)) {
            auto pending = std::make_shared<Pending>();
            m_waiting[url].push_back(pending);
            Awaiter awaiter { pending };
            HttpResponse answer = co_await awaiter;
            co_return answer;
        }
        HttpResponse answer = answerFor(url, recorded);
        co_return answer;
    }
    QCoro::Task<HttpResponse> post(QString url, QByteArray body, HttpHeaders headers = {}) override
    {
        HttpResponse recorded = co_await m_recorder.post(url, body, headers);
        HttpResponse answer = answerFor(url, recorded);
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
    HttpResponse answerFor(const QString& url, const HttpResponse& unscripted)
    {
        if (auto it = m_once.find(url); it != m_once.end() && !it->second.empty()) {
            HttpResponse answer = it->second.front();
            it->second.pop_front();
            return answer;
        }
        const auto it = m_standing.find(url);
        return it == m_standing.end() ? unscripted : it->second;
    }

    ScriptedHttp& m_recorder;
    std::map<QString, HttpResponse> m_standing;
    std::map<QString, std::deque<HttpResponse>> m_once;
    QSet<QString> m_hung;
    std::map<QString, std::deque<std::shared_ptr<Pending>>> m_waiting;
};

} // namespace lantern::test
