#pragma once

// For the integration tests only: it needs cpp-httplib, which they link.
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <httplib.h>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace lantern::test {

/// A web server on 127.0.0.1 for a real HTTP client to talk to. The test gives it its routes at
/// construction; it listens on a free port from then on (early connections wait in the backlog)
/// and stops when it goes. A route may count its requests (`hit`) or hang until the server stops
/// (`hangUntilStopped`), so a client's timeout can be shown without waiting on the server.
class LoopbackServer {
public:
    using Routes = std::function<void(httplib::Server& server, LoopbackServer& self)>;

    explicit LoopbackServer(const Routes& routes)
    {
        routes(m_server, *this);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~LoopbackServer()
    {
        m_stopping = true;
        m_server.stop();
        m_thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// The address of `path` ("/doc?t=1") on this server.
    [[nodiscard]] QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
    }
    [[nodiscard]] QString url(const char* path) const { return url(QString::fromLatin1(path)); }
    [[nodiscard]] int port() const { return m_port; }

    /// Counts a request for `path` (from a route, on the server's thread).
    void hit(const std::string& path)
    {
        const std::lock_guard lock(m_mutex);
        ++m_hits[path];
    }
    [[nodiscard]] int hitsOf(const std::string& path)
    {
        const std::lock_guard lock(m_mutex);
        return m_hits[path];
    }
    /// Keeps a route from answering until the server stops.
    void hangUntilStopped() const
    {
        while (!m_stopping) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

private:
    httplib::Server m_server;
    std::atomic<bool> m_stopping { false };
    std::mutex m_mutex;
    std::map<std::string, int> m_hits;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace lantern::test
