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
#include <vector>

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
    /// Named variants of a live endpoint's answer ("hostile" shop, "garbage" for any path), keyed
    /// like `failures`; a "?variant=" in the request wins over these.
    std::map<std::string, std::string> variants;
    /// Added to the real time wherever the generated documents need "now".
    std::chrono::system_clock::duration clockOffset {};
    /// The longest a hanging path holds a request before it answers 504.
    std::chrono::milliseconds hangLimit = std::chrono::minutes(10);
    /// The "x-api-key" the item-shop API accepts. Empty, like the app's default setting
    /// "shopApiKey": a build that sets a key there passes the same one here.
    std::string shopApiKey;
    /// Cosmetics catalogues the shop sells from, later ones replacing earlier items of the same
    /// id; relative names are looked up in the content tree, missing files are skipped.
    std::vector<std::filesystem::path> shopCatalogues { "app-data/prod/cosmetics-major.json",
        "app-data/prod/cosmetics-minor.json" };
    /// When set, a cosmetics-major catalogue served as the newest copy of that set (and sold from
    /// by the shop), e.g. one of the game's real size.
    std::filesystem::path cosmeticsMajorFile;
    /// The longest a push stream stays silent before it sends a keepalive event.
    std::chrono::milliseconds pushKeepalive = std::chrono::seconds(30);
    /// When above zero, a message on the topic "DebugTopic" is published at this interval.
    std::chrono::milliseconds pushDebugInterval { 0 };
    /// Receives one line per answered request ("GET /app-data/prod/master.json 200"); may be
    /// called from several threads at once, never at the same time twice.
    std::function<void(const std::string& line)> requestLog;
};

/// A local stand-in for the maker's content, supporter and statistics servers and the outside
/// providers. It serves the files of a content tree, generates the live mission and llama
/// documents, plays the live endpoints (statistics, item shop, cosmetic history, push, news), and
/// lets a caller delay, fail or hang any path, before start or while it runs, so clients can be
/// tested against slow and broken servers. Runs on its own threads; all public members are thread-safe.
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
    /// Makes a live endpoint answer with a named variant ("hostile", "garbage"...).
    void setVariant(std::string_view path, std::string variant);
    /// Removes the failure, the delay and the variant of one path.
    void clear(std::string_view path);
    /// Removes every failure, delay and variant.
    void clearAll();
    /// Puts the live endpoints back to their state at start (stale counters, kept messages).
    void resetServices();

    /// Waits until at least `count` requests are being held by a delay or a hang; lets a test
    /// know that a client's request has arrived without timing anything. False on timeout.
    [[nodiscard]] bool waitForHeldRequests(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace lantern::contentserver
