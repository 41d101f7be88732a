/*
 * Serves ntfy-style topics: posted messages are kept for replay and passed to open streams.
 * publish() queues each event's text on the matching subscribers and wakes them, and pump(),
 * running once per stream, writes that queue to the client. The kept messages, the subscriber list
 * and its queues, the sequence number and the stop flag are shared under mutex_, and one condition
 * variable signals every change that waiters need. event() and replay() expect the lock to be
 * held, while publish() takes it itself. stop() makes the streams and the debug thread finish.
 */
#include "PushService.h"

#include "Replies.h"

#include <algorithm>
#include <charconv>

namespace lantern::contentserver {

namespace {

    using Json = nlohmann::ordered_json;

    constexpr std::string_view kPrefix = "push/";
    constexpr std::string_view kStreamType = "application/x-ndjson; charset=utf-8";
    constexpr std::string_view kDebugTopic = "DebugTopic";
    constexpr std::size_t kKeptMessages = 500;
    constexpr std::size_t kMaxTopicsPerStream = 64;
    constexpr std::size_t kMaxMessageBytes = 4096; // ntfy's own limit for a text message
    /// Each stream holds a worker thread; the rest stay free for ordinary requests.
    constexpr std::size_t kMaxStreams = 16;

    // Empty parts are kept, and empty text gives one empty part, so callers see "a,,b" as three
    // parts and can refuse the middle one. The parts are views into `text`.
    std::vector<std::string_view> split(std::string_view text, char separator)
    {
        std::vector<std::string_view> parts;
        std::size_t start = 0;
        while (true) {
            const std::size_t end = text.find(separator, start);
            parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
            if (end == std::string_view::npos) return parts;
            start = end + 1;
        }
    }

    /// ntfy-style message ids: 12 letters and digits, here from the publish sequence so they are
    /// unique in a run and sort by age.
    std::string messageId(std::uint64_t sequence)
    {
        // The digits stand in ASCII order, so comparing ids as text follows the sequence: 61 ends
        // in "0z" and 62 in "10". Twelve places of base 62 hold any 64-bit number.
        constexpr std::string_view digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        std::string id(12, '0');
        for (std::size_t i = id.size(); i-- > 0 && sequence > 0; sequence /= digits.size())
            id[i] = digits[sequence % digits.size()];
        return id;
    }

    /// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing
    /// past U+10FFFF.
    bool isUtf8(std::string_view text)
    {
        for (std::size_t i = 0; i < text.size();) {
            const auto c = static_cast<unsigned char>(text[i]);
            std::size_t length = 0;
            char32_t cp = 0;
            if (c < 0x80) {
                ++i;
                continue;
            } else if (c >= 0xc2 && c <= 0xdf) {
                length = 2;
                cp = c & 0x1f;
            } else if (c >= 0xe0 && c <= 0xef) {
                length = 3;
                cp = c & 0x0f;
            } else if (c >= 0xf0 && c <= 0xf4) {
                length = 4;
                cp = c & 0x07;
            } else {
                return false;
            }
            // A sequence cut off by the end of the text is refused before its bytes are read.
            if (i + length > text.size()) return false;
            for (std::size_t k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                if ((next & 0xc0) != 0x80) return false;
                cp = (cp << 6) | (next & 0x3f);
            }
            // Lead bytes alone do not rule these out: e0 80 80 decodes to 0, an overlong form, ed
            // a0 80 to the surrogate 0xd800, and f4 90 80 80 to 0x110000.
            if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10ffff))
                || (cp >= 0xd800 && cp <= 0xdfff))
                return false;
            i += length;
        }
        return true;
    }

    std::string line(const Json& event)
    {
        // The compact form escapes line breaks inside strings, so the added one is the only one
        // and each event stays on one line. Bytes that are not UTF-8 are replaced instead of
        // making dump() throw; this matters for titles, which servePublish() does not check.
        return event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    }

} // namespace

PushService::PushService(ServiceHost& host)
    : host_(host)
{
    if (host_.options().pushDebugInterval.count() > 0)
        debugPublisher_ = std::thread([this] { publishDebugMessages(); });
}

PushService::~PushService()
{
    // A std::thread that is still joinable when destroyed ends the program, so the debug thread
    // must be joined first. A second stop() does no harm.
    stop();
}

bool PushService::owns(std::string_view key) const
{
    return key.substr(0, kPrefix.size()) == kPrefix;
}

bool PushService::isTopicName(std::string_view name)
{
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

void PushService::serve(const ServiceRequest& request, httplib::Response& res)
{
    // Relies on owns() having accepted the key, since substr() throws when the key is shorter than
    // the prefix. "push/a,b/json" gives "a,b" and "json"; "push/" gives one empty part and ends in
    // the 404.
    const auto parts = split(request.key.substr(kPrefix.size()), '/');
    const std::string& method = request.http.method;
    if (parts.size() == 2 && parts[1] == "json") {
        if (method != "GET") return answerWrongMethod(res, "GET");
        return subscribe(request, parts[0], res);
    }
    if (parts.size() == 1 && !parts[0].empty()) {
        if (method != "POST" && method != "PUT") return answerWrongMethod(res, "POST, PUT");
        if (!isTopicName(parts[0])) return answerJson(res, 400, { { "error", "invalid topic" } });
        return servePublish(request.http, std::string(parts[0]), res);
    }
    answerJson(res, 404, { { "error", "page not found" } });
}

void PushService::servePublish(const httplib::Request& req, const std::string& topic, httplib::Response& res)
{
    // The limit counts bytes, not characters.
    if (req.body.size() > kMaxMessageBytes) return answerJson(res, 413, { { "error", "message too large" } });
    if (!isUtf8(req.body)) return answerJson(res, 400, { { "error", "message is not UTF-8 text" } });
    std::string title = req.get_header_value("Title");
    for (const char* other : { "X-Title", "t" })
        if (title.empty()) title = req.get_header_value(other);
    // The first non-empty title wins: the three headers in turn, then the query parameter.
    if (title.empty()) title = req.get_param_value("title");
    // As ntfy does, an empty body still makes a message.
    answerJson(res, 200, publish(topic, req.body.empty() ? "triggered" : req.body, std::move(title)));
}

Json PushService::event(std::string_view kind, std::string_view topic)
{
    // Called with the lock held.
    Json e;
    // Open and keepalive events take a number too, so the ids of kept messages can have gaps.
    e["id"] = messageId(++sequence_);
    e["time"] = std::chrono::duration_cast<std::chrono::seconds>(host_.now().time_since_epoch()).count();
    e["event"] = kind;
    e["topic"] = topic;
    return e;
}

Json PushService::publish(const std::string& topic, std::string message, std::string title)
{
    // The mutex is not recursive, so publish() must not be called with it held. Queueing and
    // keeping under one lock gives every stream and every replay the same message order.
    std::lock_guard lock(mutex_);
    Json e = event("message", topic);
    e["message"] = std::move(message);
    if (!title.empty()) e["title"] = std::move(title);
    const std::string text = line(e);
    // Stalled streams are passed over because pump() would never write their lines.
    for (const auto& subscriber : subscribers_)
        if (subscriber->fault != Fault::Stall && subscriber->topics.contains(topic)) subscriber->lines.push_back(text);
    kept_.push_back(e);
    if (kept_.size() > kKeptMessages) kept_.pop_front();
    changed_.notify_all();
    return e;
}

std::vector<std::string> PushService::replay(const std::set<std::string>& topics, std::string_view since) const
{
    std::vector<std::string> lines;
    if (since.empty()) return lines;
    // "all", a message id (what follows it; every kept message when it is no longer kept) or a
    // unix time (what was published at or after it).
    auto start = kept_.begin();
    // Message times are not below -1, so this value lets every message through; it stays in force
    // for "all", for a known id and for text that is not a number.
    long long after = -1;
    if (since != "all") {
        const auto found = std::find_if(kept_.begin(), kept_.end(), [&](const Json& m) { return m["id"] == since; });
        if (found != kept_.end()) {
            start = std::next(found);
        } else {
            // The whole text must be a number: "1700000000" selects by time, whereas "10m" stops
            // at the "m" and replays everything kept.
            const auto [end, ec] = std::from_chars(since.data(), since.data() + since.size(), after);
            if (ec != std::errc() || end != since.data() + since.size()) after = -1;
        }
    }
    for (auto it = start; it != kept_.end(); ++it)
        if (topics.contains((*it)["topic"].get<std::string>()) && (*it)["time"].get<long long>() >= after)
            lines.push_back(line(*it));
    return lines;
}

void PushService::subscribe(const ServiceRequest& request, std::string_view topicList, httplib::Response& res)
{
    const httplib::Request& req = request.http;
    auto subscriber = std::make_shared<Subscriber>();
    subscriber->fault = request.variant == "drop" ? Fault::Drop
        : request.variant == "stall"              ? Fault::Stall
        : request.variant == "noise"              ? Fault::Noise
                                                  : Fault::None;
    subscriber->topicList = std::string(topicList);
    for (const std::string_view topic : split(topicList, ',')) {
        if (!isTopicName(topic)) return answerJson(res, 400, { { "error", "invalid topic" } });
        subscriber->topics.emplace(topic);
    }
    // The set has dropped repeated topics by now, so the limit counts distinct ones.
    if (subscriber->topics.size() > kMaxTopicsPerStream)
        return answerJson(res, 400, { { "error", "too many topics" } });

    // Held until the subscriber is in the list. A message published meanwhile is then either in
    // the replay or queued live, never lost between the two or sent twice.
    std::unique_lock lock(mutex_);
    const auto replayed = replay(subscriber->topics, req.get_param_value("since"));
    // A poll is answered before the stream limit is checked, takes no stream slot and gets no open
    // event.
    if (req.get_param_value("poll") == "1") {
        std::string body;
        for (const std::string& l : replayed)
            body += l;
        res.set_content(body, std::string(kStreamType));
        return;
    }
    if (subscribers_.size() >= kMaxStreams) return answerJson(res, 429, { { "error", "too many open streams" } });
    if (stopping_) return answerJson(res, 503, { { "error", "server stopping" } });
    subscriber->lines.push_back(line(event("open", subscriber->topicList)));
    if (subscriber->fault == Fault::Noise) {
        // The set cannot be empty here: split() returns at least one part, and each one passed
        // isTopicName().
        const std::string topic = *subscriber->topics.begin();
        for (std::string noise : { std::string("this is not JSON"), std::string(""), std::string("[1, 2, 3]"),
                 R"({"event": "message", "topic": ")" + topic + R"("})",
                 R"({"id": "noise0000001", "event": "message", "topic": ")" + topic + R"(", "message": 42})",
                 R"({"id": "noise0000002", "event": "poll_request", "topic": ")" + topic + R"("})",
                 R"({"id": "noise0000003", "event": "message", "topic": ")" + topic + R"(", "message": "cut)" })
            subscriber->lines.push_back(noise + "\n");
    }
    if (subscriber->fault != Fault::Stall)
        subscriber->lines.insert(subscriber->lines.end(), replayed.begin(), replayed.end());
    subscribers_.push_back(subscriber);
    lock.unlock();

    res.set_header("Cache-Control", "no-cache");
    // Both callbacks share ownership of the subscriber, so it outlives its removal from the list.
    // The second one runs when the response is finished, however it ended, and frees the stream's
    // slot.
    res.set_chunked_content_provider(
        std::string(kStreamType),
        [this, subscriber](std::size_t, httplib::DataSink& sink) { return pump(*subscriber, sink); },
        [this, subscriber](bool) {
            std::lock_guard guard(mutex_);
            subscribers_.remove(subscriber);
        });
}

// Stays in its loop for the life of the stream. Returning true after sink.done() ends the response
// properly; returning false breaks the connection.
bool PushService::pump(Subscriber& subscriber, httplib::DataSink& sink)
{
    const auto keepalive = host_.options().pushKeepalive;
    // A stalled stream sends nothing more, and so cannot see a client leave: it ends at the
    // hang limit, as a hanging path does.
    const auto stallEnd = std::chrono::steady_clock::now() + host_.options().hangLimit;
    std::unique_lock lock(mutex_);
    while (true) {
        if (!subscriber.lines.empty()) {
            std::deque<std::string> due;
            // Takes the whole queue and writes it unlocked, so a slow client does not hold up
            // publishers or other streams. The loop then looks again, because more lines may have
            // come in during the write.
            due.swap(subscriber.lines);
            lock.unlock();
            for (const std::string& text : due)
                if (!sink.write(text.data(), text.size())) return false; // the client left
            if (subscriber.fault == Fault::Drop) return false; // no closing chunk: a broken stream
            lock.lock();
            continue;
        }
        if (subscriber.fault == Fault::Stall) {
            // The predicate ignores new messages, so only stop() or the time limit ends this wait;
            // after stop() the branch below closes the stream.
            if (!changed_.wait_until(lock, stallEnd, [&] { return stopping_; })) {
                lock.unlock();
                sink.done();
                return true;
            }
        }
        // Checked after the queue, so lines already waiting are still written before the stream
        // closes.
        if (stopping_) {
            lock.unlock();
            sink.done(); // the closing chunk: the client sees the stream end, not break
            return true;
        }
        // False means the interval passed in silence. The keepalive goes through the same queue
        // and is written on the next round, which is also when a quiet stream notices that its
        // client has left.
        if (!changed_.wait_for(lock, keepalive, [&] { return stopping_ || !subscriber.lines.empty(); }))
            subscriber.lines.push_back(line(event("keepalive", subscriber.topicList)));
    }
}

void PushService::publishDebugMessages()
{
    const auto interval = host_.options().pushDebugInterval;
    for (int n = 1;; ++n) {
        {
            // Waiting on the condition instead of sleeping lets stop() end the thread at once. The
            // block releases the lock before publish() takes it again.
            std::unique_lock lock(mutex_);
            if (changed_.wait_for(lock, interval, [&] { return stopping_; })) return;
        }
        publish(std::string(kDebugTopic), "Debug message " + std::to_string(n) + " from the local push server",
            "Local push server");
    }
}

void PushService::stop()
{
    {
        // Setting the flag under the lock keeps a waiter from missing it between its check and its
        // sleep. The lock must be released before the join, because the debug thread needs it to
        // wake and return.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (debugPublisher_.joinable()) debugPublisher_.join();
}

void PushService::reset()
{
    std::lock_guard lock(mutex_);
    // Only the replay store is emptied. Open streams go on, and the sequence continues, so ids are
    // not reused.
    kept_.clear();
}

} // namespace lantern::contentserver
