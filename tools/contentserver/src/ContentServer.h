#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lantern::contentserver {

/// What a switched path answers instead of its content: an HTTP status, or no answer at all
/// until the switch is cleared, the server stops or the hang limit runs out.
struct FailureRule {
    int status = 500;
    bool hang = false;

    /// "500", "404", ... or "hang"; nullopt for anything else (statuses outside 100..599 too).
    [[nodiscard]] static std::optional<FailureRule> parse(std::string_view text);
    [[nodiscard]] static FailureRule hanging() { return { 0, true }; }

    friend bool operator==(const FailureRule&, const FailureRule&) = default;
};

/// Settings of one server; every member has its default here.
struct ContentServerOptions {
    std::filesystem::path contentRoot;
    std::string bindAddress = "127.0.0.1";
    int port = 0; ///< 0 picks a free port
    /// Keys are request paths as `requestKey` forms them ("app-data/prod/master.json"); a leading
    /// '/' or a query in a key given here is dropped.
    std::map<std::string, std::chrono::milliseconds> delays;
    std::map<std::string, FailureRule> failures;
    /// Added to the real time wherever the generated documents need "now".
    std::chrono::system_clock::duration clockOffset {};
    /// The longest a hanging path holds a request before it answers 504.
    std::chrono::milliseconds hangLimit = std::chrono::minutes(10);
    /// Receives one line per answered request ("GET /app-data/prod/master.json 200"); may be
    /// called from several threads at once, never at the same time twice.
    std::function<void(const std::string& line)> requestLog;
};

/// A local stand-in for the maker's content, supporter and statistics servers. It serves the
/// files of a content tree, generates the live mission and llama documents, and lets a caller
/// delay, fail or hang any path, before start or while it runs, so clients can be tested against
/// slow and broken servers. Runs on its own threads; all public members are thread-safe.
class ContentServer {
public:
    explicit ContentServer(ContentServerOptions options);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    /// Binds and starts answering on a background thread; returns the bound port.
    /// @throws std::runtime_error when the content root is missing, the address cannot be bound
    ///         or the server was started before.
    int start();
    /// Releases held requests, stops listening and joins the threads. Safe to call twice.
    void stop();

    [[nodiscard]] int port() const;
    /// "http://<bind address>:<port>/", the value to hand the app as its server root.
    [[nodiscard]] std::string baseUrl() const;

    void setFailure(std::string_view path, FailureRule rule);
    void setDelay(std::string_view path, std::chrono::milliseconds delay);
    /// Removes the failure and the delay of one path.
    void clear(std::string_view path);
    /// Removes every failure and delay.
    void clearAll();

    /// Waits until at least `count` requests are being held by a delay or a hang; lets a test
    /// know that a client's request has arrived without timing anything. False on timeout.
    [[nodiscard]] bool waitForHeldRequests(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace lantern::contentserver
