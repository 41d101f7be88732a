/*
 * Runs an HTTP server that answers from generated documents, live services and a folder of files,
 * and that can be told per path to delay, hang, fail or vary its answer. Requests arrive on
 * httplib's worker threads and pass through the switches first, then the services, then the
 * documents and files. The switch tables share one mutex and one condition variable, through which
 * held requests notice a changed switch or a stop. The resolver and services are made in start
 * before the listener thread exists, so workers read them without the lock.
 */
#include "ContentServer.h"

#include "ContentPathResolver.h"
#include "CosmeticsOverrideService.h"
#include "FileText.h"
#include "HistoryService.h"
#include "MissionFeed.h"
#include "NewsService.h"
#include "PushService.h"
#include "Replies.h"
#include "Service.h"
#include "ShopService.h"
#include "StatsService.h"

#include <array>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <httplib.h>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace lantern::contentserver {

namespace {

    using Clock = std::chrono::system_clock;
    using Generator = std::function<std::string(Clock::time_point now)>;

    constexpr int kWorkerThreads = 32; // hung and delayed requests each hold one
    // An idle kept-alive connection also occupies a worker, so a long time here would eat into the
    // threads left for held requests.
    constexpr time_t kKeepAliveSeconds = 2;
    constexpr std::size_t kMaxBodyBytes = 1 << 20; // far above any request a client of ours sends

    /// Documents made at request time instead of read from the tree: GET-only answers that need
    /// nothing but the time. Endpoints with state, bodies or other methods are services (below).
    const std::map<std::string, Generator, std::less<>>& generatedDocuments()
    {
        // Built once, on the first call. The transparent comparator lets a string_view be looked
        // up without making a string.
        static const std::map<std::string, Generator, std::less<>> documents {
            { "app-data/prod/missiondata.json",
                [](Clock::time_point now) { return missionFeedJson(now, FeedCopy::Primary); } },
            { "app-data/prod/llama.json", dailyLlamaJson },
            { "api/stw/missions/cache", [](Clock::time_point now) { return missionFeedJson(now, FeedCopy::Backup); } },
        };
        return documents;
    }

    /// The live endpoints, one line each; the first that owns a path answers it.
    std::vector<std::unique_ptr<Service>> makeServices(ServiceHost& host)
    {
        std::vector<std::unique_ptr<Service>> services;
        services.push_back(std::make_unique<StatsService>(host));
        services.push_back(std::make_unique<ShopService>(host));
        services.push_back(std::make_unique<HistoryService>(host));
        services.push_back(std::make_unique<PushService>(host));
        services.push_back(std::make_unique<NewsService>(host));
        services.push_back(std::make_unique<CosmeticsOverrideService>(host));
        return services;
    }

    /// Provider folders whose other paths are not played: they answer 404 whatever the tree holds.
    constexpr std::array<std::string_view, 2> kReservedFolders { "shop", "web" };

    /// The generic variant any path can be switched to: a success status with a body that is no
    /// JSON at all, as a captive portal or a misconfigured proxy sends.
    constexpr std::string_view kGarbageVariant = "garbage";
    constexpr std::string_view kGarbageBody = "<html><body><h1>Welcome to Harbour Wi-Fi</h1></body></html>\n";

    // Matches the folder itself or anything below it: "shop" and "shop/x" are reserved, "shopping"
    // is not. Services are asked before this check, so a path one of them owns is still answered.
    bool isReserved(std::string_view key)
    {
        for (std::string_view folder : kReservedFolders)
            if (key.substr(0, folder.size()) == folder && (key.size() == folder.size() || key[folder.size()] == '/'))
                return true;
        return false;
    }

    // The comparison is case-sensitive, so "a.PNG" is sent as a plain byte stream.
    std::string_view contentTypeFor(const fs::path& file)
    {
        const std::string ext = file.extension().string();
        if (ext == ".json") return kJsonType;
        if (ext == ".png") return "image/png";
        if (ext.empty() || ext == ".txt") return kTextType; // the patch notes have no extension
        return "application/octet-stream";
    }

    /// A request path as it may appear in a log line: control characters shown as \xNN so a
    /// client cannot forge log lines.
    std::string printable(std::string_view text)
    {
        std::string out;
        for (unsigned char c : text) {
            // Bytes from 0x7f up are escaped too, so a UTF-8 letter appears as several \xNN
            // groups. The unsigned type keeps the index into hex within 0 to 15.
            if (c < 0x20 || c >= 0x7f) {
                constexpr char hex[] = "0123456789abcdef";
                out += "\\x";
                out += hex[c >> 4];
                out += hex[c & 0xf];
            } else {
                out += static_cast<char>(c);
            }
        }
        return out;
    }

    // Calling rfind with position 0 tests for a prefix. The last form is an IPv4 loopback address
    // as an IPv6 socket reports it.
    bool isLoopback(const std::string& address)
    {
        return address.rfind("127.", 0) == 0 || address == "::1" || address.rfind("::ffff:127.", 0) == 0;
    }

} // namespace

// The whole text must be a number: from_chars stops at the first other character, so "404x" leaves
// the end unreached and gives nullopt, as do empty text and "99".
std::optional<FailureRule> FailureRule::parse(std::string_view text)
{
    if (text == "hang") return hanging();
    int status = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), status);
    if (ec != std::errc() || end != text.data() + text.size() || status < 100 || status > 599) return std::nullopt;
    return FailureRule { status, false };
}

struct ContentServer::Impl final : ServiceHost {
    explicit Impl(ContentServerOptions opts)
        : settings(std::move(opts))
    {
        // The paths are brought to the same form that requests are looked up by, so an option for
        // "/a/b.json" applies to the key "a/b.json".
        for (const auto& [path, delay] : settings.delays)
            delays[requestKey(path)] = delay;
        for (const auto& [path, rule] : settings.failures)
            failures[requestKey(path)] = rule;
        for (const auto& [path, variant] : settings.variants)
            variants[requestKey(path)] = variant;
        if (!settings.cosmeticsMajorFile.empty()) settings.shopCatalogues.push_back(settings.cosmeticsMajorFile);
    }

    ContentServerOptions settings;
    httplib::Server server;
    std::optional<ContentPathResolver> resolver;
    std::vector<std::unique_ptr<Service>> services; // made at start, used read-only afterwards
    std::thread listener;
    // Set by the listener thread and polled by stop from another, hence atomic.
    std::atomic<bool> listenerDone { false };
    int boundPort = 0;

    // Guards the three switch tables, the held count and the started and stopping flags.
    mutable std::mutex mutex;
    mutable std::condition_variable changed; // switches, held count or stopping changed
    std::map<std::string, std::chrono::milliseconds, std::less<>> delays;
    std::map<std::string, FailureRule, std::less<>> failures;
    std::map<std::string, std::string, std::less<>> variants;
    std::size_t held = 0;
    bool started = false;
    bool stopping = false;

    std::mutex logMutex;

    // Generated documents and services take the time from here, so the offset shifts them
    // together.
    [[nodiscard]] Clock::time_point now() const override { return Clock::now() + settings.clockOffset; }
    [[nodiscard]] const ContentServerOptions& options() const override { return settings; }
    [[nodiscard]] ContentPathResolver::Result findContent(std::string_view key) const override
    {
        // The resolver is empty until start has filled it, so this must not be called earlier.
        return resolver->resolve(key);
    }
    [[nodiscard]] std::optional<std::string> readContent(std::string_view key) const override
    {
        // A name that is refused, missing or outside the tree gives nullopt, as an unreadable file
        // does; use findContent where the reason matters.
        const auto found = resolver->resolve(key);
        if (found.verdict != ContentPathResolver::Verdict::Found) return std::nullopt;
        return readWholeFile(found.file);
    }

    [[nodiscard]] Service* serviceFor(std::string_view key) const
    {
        for (const auto& service : services)
            if (service->owns(key)) return service.get();
        return nullptr;
    }

    // The caller must hold the mutex. The rule is returned as a copy, so it stays usable after the
    // table changes.
    [[nodiscard]] std::optional<FailureRule> failureFor(std::string_view key) const
    {
        const auto it = failures.find(key);
        return it == failures.end() ? std::nullopt : std::optional(it->second);
    }

    void setFailure(std::string_view path, FailureRule rule)
    {
        std::lock_guard lock(mutex);
        failures[requestKey(path)] = rule;
        changed.notify_all();
    }

    // A request already waiting keeps the limit it started with: changing 5000 ms to 10 affects
    // later requests, while clearing the delay frees the waiting one.
    void setDelay(std::string_view path, std::chrono::milliseconds delay)
    {
        std::lock_guard lock(mutex);
        delays[requestKey(path)] = delay;
        changed.notify_all();
    }

    void setVariant(std::string_view path, std::string variant)
    {
        std::lock_guard lock(mutex);
        // Nobody is woken, because no held request waits on a variant; it is read after the holds
        // have ended.
        variants[requestKey(path)] = std::move(variant);
    }

    void clear(std::optional<std::string_view> path)
    {
        std::lock_guard lock(mutex);
        if (path) {
            const std::string key = requestKey(*path);
            delays.erase(key);
            failures.erase(key);
            variants.erase(key);
        } else {
            delays.clear();
            failures.clear();
            variants.clear();
        }
        changed.notify_all();
    }

    /// Holds the calling worker for `limit` or until `stillHeld` turns false; the held count lets
    /// tests see the request arrive. Returns false when the hold ended because of a stop.
    template <typename Predicate>
    bool hold(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds limit, Predicate stillHeld)
    {
        // The count changes under the lock, and each change is announced for waitForHeldRequests.
        // The wait gives up the lock, so the tables may have changed on return and iterators taken
        // before it must not be used again. Running into the limit counts as a normal end and
        // returns true.
        ++held;
        changed.notify_all();
        changed.wait_for(lock, limit, [&] { return stopping || !stillHeld(); });
        --held;
        changed.notify_all();
        return !stopping;
    }

    // The switches combine in a fixed order: a path with a delay of 500 ms and a failure of 503
    // waits first and then fails. A status failure hides any variant.
    void serveRequest(const httplib::Request& req, httplib::Response& res)
    {
        const std::string key = requestKey(req.path);
        std::unique_lock lock(mutex);

        // Clearing a delay or a hang releases the requests it holds at once.
        if (const auto it = delays.find(key); it != delays.end()) {
            if (!hold(lock, it->second, [&] { return delays.contains(key); }))
                return answerText(res, 503, "Server stopping");
        }
        if (const auto rule = failureFor(key); rule && rule->hang) {
            // Looks the rule up afresh each time. It runs with the lock held, both inside the wait
            // and in the check after it.
            const auto hanging = [&] {
                const auto current = failureFor(key);
                return current && current->hang;
            };
            if (!hold(lock, settings.hangLimit, hanging)) return answerText(res, 503, "Server stopping");
            // Still hanging here means the limit ran out. If the hang was cleared instead, the
            // request goes on and is answered normally.
            if (hanging()) return answerText(res, 504, "Held until the hang limit");
        }
        // Looked up again: a hang switched to a status while the request waited answers with it.
        if (const auto rule = failureFor(key))
            return answerText(res, rule->status, "Switched to fail with " + std::to_string(rule->status));
        // A variant named in the query wins over the one switched on for the path; an empty one
        // counts as not given.
        std::string variant = req.has_param("variant") ? req.get_param_value("variant") : std::string();
        if (const auto it = variants.find(key); variant.empty() && it != variants.end()) variant = it->second;
        // Released before any service or file work, so a slow answer does not block other requests
        // or the control calls.
        lock.unlock();

        if (variant == kGarbageVariant) {
            res.set_content(std::string(kGarbageBody), "text/html; charset=utf-8");
            return;
        }
        if (Service* service = serviceFor(key)) return service->serve(ServiceRequest { req, key, variant }, res);
        // Services decide about methods themselves; this limit covers documents and files. HEAD is
        // allowed because httplib passes it to the GET handlers.
        if (req.method != "GET" && req.method != "HEAD") return answerWrongMethod(res, "GET");
        serveContent(key, res);
    }

    void serveContent(const std::string& key, httplib::Response& res) const
    {
        const auto& documents = generatedDocuments();
        // Looked up before the tree, so a generated document hides a file of the same name.
        if (const auto it = documents.find(key); it != documents.end()) {
            res.set_content(it->second(now()), std::string(kJsonType));
            return;
        }
        if (isReserved(key)) return answerText(res, 404, "Not served yet");

        const auto found = resolver->resolve(key);
        switch (found.verdict) {
        case ContentPathResolver::Verdict::Invalid:
            return answerText(res, 400, "Refused name");
        case ContentPathResolver::Verdict::OutsideTree:
            return answerText(res, 403, "Outside the content tree");
        case ContentPathResolver::Verdict::NotFound:
            return answerText(res, 404, "Not found");
        case ContentPathResolver::Verdict::Found:
            break;
        }
        // The file can disappear or become unreadable after it was resolved, which is reported as
        // 500 rather than 404.
        const auto body = readWholeFile(found.file);
        if (!body) return answerText(res, 500, "Unreadable file");
        res.set_content(*body, std::string(contentTypeFor(found.file)));
    }

    // Handles the POST calls that set and clear switches. These do not go through serveRequest, so
    // a delay or failure set on a path cannot hold up the call that lifts it.
    void serveControl(const httplib::Request& req, httplib::Response& res, std::string_view action)
    {
        if (!isLoopback(req.remote_addr)) return answerText(res, 403, "Control is for loopback clients only");
        const std::string path = requestKey(req.get_param_value("path"));
        if (action == "reset") {
            // Resets the state of the services and leaves the switches alone; "clear" does the
            // reverse.
            for (const auto& service : services)
                service->reset();
            return answerText(res, 200, "Reset");
        }
        if (action == "clear") {
            // Without a path parameter every switch is cleared. A parameter that is present but
            // empty clears just the empty key, which is the one for "/".
            clear(req.has_param("path") ? std::optional<std::string_view>(path) : std::nullopt);
            return answerText(res, 200, "Cleared");
        }
        if (path.empty()) return answerText(res, 400, "Missing path");
        if (action == "fail") {
            const auto rule = FailureRule::parse(req.get_param_value("status"));
            if (!rule) return answerText(res, 400, "Status must be 100..599 or hang");
            setFailure(path, *rule);
            return answerText(res, 200, "Failing " + path);
        }
        if (action == "variant") {
            const std::string name = req.get_param_value("name");
            if (name.empty()) return answerText(res, 400, "Missing name");
            setVariant(path, name);
            return answerText(res, 200, "Variant " + printable(name) + " on " + path);
        }
        // The action left is "delay". Text such as "250ms", an empty value, a negative number or
        // one too large for int is refused, while 0 is accepted.
        int ms = -1;
        const std::string text = req.get_param_value("ms");
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ms);
        if (ec != std::errc() || end != text.data() + text.size() || ms < 0)
            return answerText(res, 400, "ms must be a whole number of milliseconds");
        setDelay(path, std::chrono::milliseconds(ms));
        return answerText(res, 200, "Delaying " + path);
    }

    // Called from several workers at once. The line is built first and the callback then runs
    // under its own mutex, so lines do not interleave and a slow log does not block the switches.
    void logRequest(const httplib::Request& req, const httplib::Response& res)
    {
        if (!settings.requestLog) return;
        const std::string line = req.method + " " + printable(req.path) + " " + std::to_string(res.status);
        std::lock_guard lock(logMutex);
        settings.requestLog(line);
    }

    void installHandlers()
    {
        // httplib takes ownership of the pool and deletes it.
        server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
        server.set_keep_alive_timeout(kKeepAliveSeconds);
        server.set_logger([this](const httplib::Request& req, const httplib::Response& res) { logRequest(req, res); });
        server.set_payload_max_length(kMaxBodyBytes);
        // These must be registered before the general POST handler, since httplib takes the first
        // pattern that matches. The captured action views a literal and so outlives the handlers.
        for (std::string_view action : { "fail", "delay", "variant", "clear", "reset" }) {
            server.Post("/__control/" + std::string(action),
                [this, action](
                    const httplib::Request& req, httplib::Response& res) { serveControl(req, res, action); });
        }
        // [\s\S] rather than '.' so names with line breaks reach the checks instead of a bare 404.
        const auto serve = [this](const httplib::Request& req, httplib::Response& res) { serveRequest(req, res); };
        server.Get(R"([\s\S]*)", serve);
        server.Post(R"([\s\S]*)", serve);
        server.Put(R"([\s\S]*)", serve);
    }
};

ContentServer::ContentServer(ContentServerOptions options)
    : impl_(std::make_unique<Impl>(std::move(options)))
{
}

// A thread that is still joinable when destroyed ends the program, so the listener has to be
// joined before Impl goes away.
ContentServer::~ContentServer()
{
    stop();
}

// Binds the port before starting the thread, so a port in use is thrown to the caller and the
// returned number can be connected to at once. The started flag stays set even if a later step
// throws, so an object gets one attempt.
int ContentServer::start()
{
    Impl& d = *impl_;
    {
        std::lock_guard lock(d.mutex);
        if (d.started) throw std::runtime_error("content server was already started");
        d.started = true;
    }
    std::error_code ec;
    if (!fs::is_directory(d.settings.contentRoot, ec))
        throw std::runtime_error("content folder not found: " + d.settings.contentRoot.string());
    // Comes before the services, which receive this host and may look up content through it.
    d.resolver.emplace(d.settings.contentRoot);
    d.services = makeServices(d);
    d.installHandlers();

    const std::string& host = d.settings.bindAddress;
    if (d.settings.port == 0) {
        d.boundPort = d.server.bind_to_any_port(host);
    } else if (d.server.bind_to_port(host, d.settings.port)) {
        d.boundPort = d.settings.port;
    }
    // Covers both failures: bind_to_any_port returns a negative number, and a failed bind_to_port
    // leaves the initial 0. Zero is restored so that port() does not report a negative one.
    if (d.boundPort <= 0) {
        d.boundPort = 0;
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(d.settings.port));
    }
    d.listener = std::thread([&d] {
        d.server.listen_after_bind();
        d.listenerDone = true;
    });
    return d.boundPort;
}

// Releases the held requests and the services before ending the listener, because httplib waits
// for its workers before the listening call returns; a request still held would keep the join
// waiting. A second call returns at once, possibly while the first is still at work.
void ContentServer::stop()
{
    Impl& d = *impl_;
    {
        std::lock_guard lock(d.mutex);
        if (d.stopping) return;
        d.stopping = true;
    }
    d.changed.notify_all();
    for (const auto& service : d.services)
        service->stop();
    // True when start was not called or threw before making the thread.
    if (!d.listener.joinable()) return;
    // The listener may not have entered its loop yet, and a stop before that is lost; repeat
    // until the loop has ended.
    while (!d.listenerDone) {
        d.server.stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    d.listener.join();
}

// Zero until start has bound a port; the number is kept after stop.
int ContentServer::port() const
{
    return impl_->boundPort;
}

// Ends in '/', so a key such as "a/b.json" can be appended directly.
std::string ContentServer::baseUrl() const
{
    return "http://" + impl_->settings.bindAddress + ":" + std::to_string(impl_->boundPort) + "/";
}

void ContentServer::setFailure(std::string_view path, FailureRule rule)
{
    impl_->setFailure(path, rule);
}

void ContentServer::setDelay(std::string_view path, std::chrono::milliseconds delay)
{
    impl_->setDelay(path, delay);
}

void ContentServer::setVariant(std::string_view path, std::string variant)
{
    impl_->setVariant(path, std::move(variant));
}

// Switches set on paths stay in force; clearAll removes those.
void ContentServer::resetServices()
{
    for (const auto& service : impl_->services)
        service->reset();
}

void ContentServer::clear(std::string_view path)
{
    impl_->clear(path);
}

void ContentServer::clearAll()
{
    impl_->clear(std::nullopt);
}

// Counts the requests waiting in a delay or hang at this moment, not all that ever waited, and
// returns false if the timeout passes first. A test can wait for one held request here and then
// lift the switch, knowing the request has arrived.
bool ContentServer::waitForHeldRequests(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->held >= count; });
}

} // namespace lantern::contentserver
