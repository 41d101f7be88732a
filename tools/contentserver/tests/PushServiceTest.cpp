/*
 * Checks the push service from both sides: messages are published by POST or PUT, and subscribers
 * read newline-separated JSON events from a long-lived response or a one-time poll. StreamReader
 * collects a stream's events on its own thread, while the test takes them in order with next() or
 * waits for the end with endedCleanly(). A test reads the open event before it publishes, so that
 * the subscription is known to exist. The fixture keeps the latest publish answer for comparison
 * with the event delivered.
 */
#include "ServerFixture.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

using lantern::contentserver::FailureRule;
using lantern::contentserver::test::kWaitLimit;
using lantern::contentserver::test::ServerFixture;
using Json = nlohmann::json;
using namespace std::chrono_literals;

namespace {

/// Reads a push stream on its own thread and hands out its events one by one.
class StreamReader {
public:
    StreamReader(int port, std::string target)
        : client_("127.0.0.1", port)
    {
        client_.set_read_timeout(kWaitLimit);
        // Started in the body, when all members have been initialised, since the thread uses them
        // at once.
        thread_ = std::thread([this, target] {
            const auto res = client_.Get(target.c_str(), [this](const char* data, std::size_t size) {
                std::lock_guard lock(mutex_);
                buffer_.append(data, size);
                // Chunks need not end where lines do. If one brings a full line and half of the
                // next, the full line becomes an event and the half stays in the buffer for the
                // next chunk.
                for (std::size_t end; (end = buffer_.find('\n')) != std::string::npos; buffer_.erase(0, end + 1))
                    events_.push_back(Json::parse(buffer_.substr(0, end), nullptr, false));
                changed_.notify_all();
                // Returning false makes httplib cancel the transfer.
                return !leaving_;
            });
            std::lock_guard lock(mutex_);
            // httplib gives no result when a chunked response breaks off before its closing chunk,
            // so a status of 200 here means a complete stream.
            endedCleanly_ = res && res->status == 200;
            ended_ = true;
            changed_.notify_all();
        });
    }
    ~StreamReader()
    {
        {
            // The lock is released before the join, because the reader thread needs it to record
            // its end.
            std::lock_guard lock(mutex_);
            leaving_ = true;
        }
        client_.stop(); // a stream may be silent for long: do not wait for its next event
        thread_.join();
    }

    /// The next event, or null when none came in time or the stream ended first.
    Json next()
    {
        std::unique_lock lock(mutex_);
        // Events that arrived before the end are still handed out afterwards; null is returned
        // only once they are used up or the wait runs out.
        changed_.wait_for(lock, kWaitLimit, [&] { return read_ < events_.size() || ended_; });
        return read_ < events_.size() ? events_[read_++] : Json();
    }
    /// Waits for the stream to end; true when it ended with its closing chunk.
    bool endedCleanly()
    {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, kWaitLimit, [&] { return ended_; });
        return ended_ && endedCleanly_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    // Text received after the last newline, waiting for the rest of its line.
    std::string buffer_;
    std::vector<Json> events_;
    std::size_t read_ = 0;
    bool leaving_ = false;
    bool ended_ = false;
    bool endedCleanly_ = false;
    httplib::Client client_;
    std::thread thread_;
};

class PushServiceTest : public ServerFixture {
protected:
    // Returns the status, or 0 without a response, and replaces last with the parsed answer. A
    // caller that needs an earlier answer must copy it before publishing again.
    int publish(
        const std::string& topic, const std::string& body, httplib::Headers headers = {}, const char* method = "POST")
    {
        const auto path = "/push/" + topic;
        const auto res = std::string(method) == "PUT" ? client().Put(path.c_str(), headers, body, "text/plain")
                                                      : client().Post(path.c_str(), headers, body, "text/plain");
        last = res ? Json::parse(res->body, nullptr, false) : Json();
        return res ? res->status : 0;
    }

    Json last;
};

TEST_F(PushServiceTest, AStreamGetsItsTopicsMessagesAfterTheOpenEvent)
{
    start();
    StreamReader stream(port, "/push/LlamaDaily,StormFire/json");
    const Json open = stream.next();
    EXPECT_EQ(open["event"], "open");
    EXPECT_EQ(open["topic"], "LlamaDaily,StormFire");

    // Accepted although nobody listens to this topic. That it stays out of the stream is shown by
    // the storm message being the next event.
    EXPECT_EQ(publish("AlertVBucks", "not for this stream"), 200);
    EXPECT_EQ(publish("StormFire", "Fire storm in Stonewood ☂", { { "Title", "Storm" } }, "PUT"), 200);
    const Json published = last;
    EXPECT_EQ(publish("LlamaDaily", ""), 200);

    const Json storm = stream.next();
    EXPECT_EQ(storm["event"], "message");
    EXPECT_EQ(storm["topic"], "StormFire");
    EXPECT_EQ(storm["message"], "Fire storm in Stonewood ☂");
    EXPECT_EQ(storm["title"], "Storm");
    EXPECT_EQ(storm["id"].get<std::string>().size(), 12u);
    EXPECT_TRUE(storm["time"].is_number_integer());
    EXPECT_EQ(storm, published); // the publisher is answered with the event
    const Json llama = stream.next();
    EXPECT_EQ(llama["message"], "triggered"); // an empty body still makes a message
    EXPECT_FALSE(llama.contains("title"));
}

TEST_F(PushServiceTest, SilentStreamsGetKeepalivesAndStopEndsThemCleanly)
{
    start([](auto& o) { o.pushKeepalive = 20ms; });
    StreamReader stream(port, "/push/Quiet/json");
    EXPECT_EQ(stream.next()["event"], "open");
    const Json keepalive = stream.next();
    EXPECT_EQ(keepalive["event"], "keepalive");
    EXPECT_EQ(keepalive["topic"], "Quiet");

    // Stopping must finish the open response with its closing chunk and not cut the connection.
    server->stop();
    EXPECT_TRUE(stream.endedCleanly());
}

TEST_F(PushServiceTest, PublishesTheDebugTopicAtItsInterval)
{
    start([](auto& o) { o.pushDebugInterval = 10ms; });
    StreamReader stream(port, "/push/DebugTopic/json");
    EXPECT_EQ(stream.next()["event"], "open");
    // The test publishes nothing itself, so this message must come from the interval setting.
    const Json debug = stream.next();
    EXPECT_EQ(debug["topic"], "DebugTopic");
    EXPECT_EQ(debug["event"], "message");
}

struct PublishCase {
    std::string topic;
    std::string body;
    int status;
};

TEST_F(PushServiceTest, RefusesBadTopicsAndMessages)
{
    start();
    // A topic of 65 letters and a body of 4097 bytes are refused for their length. Bytes ff and fe
    // never occur in UTF-8, and ed a0 80 would encode a surrogate, which UTF-8 forbids. The slash
    // in "A/B" makes a different path, hence 404.
    const std::vector<PublishCase> cases {
        { "Good_topic-1", "hello", 200 },
        { "bad.topic", "hello", 400 },
        { std::string(65, 'a'), "hello", 400 },
        { "Big", std::string(4097, 'x'), 413 },
        { "Bytes", "\xff\xfe", 400 },
        { "Surrogate", "\xed\xa0\x80", 400 },
        { "A/B", "hello", 404 },
    };
    for (const PublishCase& c : cases)
        EXPECT_EQ(publish(c.topic, c.body), c.status) << c.topic;

    const auto get = client().Get("/push/Good_topic-1");
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 405);
    // One empty name between the commas makes the whole list invalid.
    const auto badList = client().Get("/push/A,,B/json");
    ASSERT_TRUE(badList);
    EXPECT_EQ(badList->status, 400);
}

// Returns the message of each complete line. A request without a response also gives an empty
// list.
std::vector<std::string> polled(const httplib::Result& res)
{
    std::vector<std::string> messages;
    if (!res) return messages;
    std::size_t start = 0;
    for (std::size_t end; (end = res->body.find('\n', start)) != std::string::npos; start = end + 1)
        messages.push_back(Json::parse(res->body.substr(start, end - start))["message"]);
    return messages;
}

TEST_F(PushServiceTest, PollAndSinceReplayKeptMessages)
{
    start();
    publish("A", "one");
    // Copied now because the next publish overwrites last.
    const std::string firstId = last["id"];
    publish("B", "other topic");
    publish("A", "two");
    publish("A", "three");

    EXPECT_EQ(
        polled(client().Get("/push/A/json?poll=1&since=all")), (std::vector<std::string> { "one", "two", "three" }));
    // The message with the given id is itself left out, so the replay begins with the one after
    // it.
    EXPECT_EQ(polled(client().Get(("/push/A/json?poll=1&since=" + firstId).c_str())),
        (std::vector<std::string> { "two", "three" }));
    EXPECT_EQ(polled(client().Get("/push/A,B/json?poll=1&since=0")).size(), 4u);
    // Without since, a poll returns no kept messages.
    EXPECT_TRUE(polled(client().Get("/push/A/json?poll=1")).empty());

    StreamReader stream(port, "/push/A/json?since=" + firstId);
    EXPECT_EQ(stream.next()["event"], "open");
    EXPECT_EQ(stream.next()["message"], "two");

    server->resetServices();
    EXPECT_TRUE(polled(client().Get("/push/A/json?poll=1&since=all")).empty());
}

TEST_F(PushServiceTest, VariantsMakeAStreamDropStallOrSendLinesThatAreNoMessages)
{
    start([](auto& o) {
        o.pushKeepalive = 5ms;
        // Ends the stall after 100 ms, a time in which a 5 ms keepalive interval would otherwise
        // have passed about twenty times.
        o.hangLimit = 100ms;
    });
    {
        StreamReader dropped(port, "/push/A/json?variant=drop");
        EXPECT_EQ(dropped.next()["event"], "open");
        // The connection breaks without a closing chunk, so the status of 200 alone does not count
        // as a clean end.
        EXPECT_FALSE(dropped.endedCleanly());
    }
    {
        // A normal stream would have sent keepalives many times over before the stall ends.
        StreamReader stalled(port, "/push/A/json?variant=stall");
        EXPECT_EQ(stalled.next()["event"], "open");
        publish("A", "never delivered");
        EXPECT_TRUE(stalled.endedCleanly());
        // Asked after the end, so next() returns null at once without waiting for its limit.
        EXPECT_TRUE(stalled.next().is_null());
    }
    // Set on the server for this path, so the variant applies to a request without a variant
    // query.
    server->setVariant("push/A/json", "noise");
    StreamReader noisy(port, "/push/A/json");
    EXPECT_EQ(noisy.next()["event"], "open");
    int unreadable = 0;
    int withoutText = 0;
    for (int i = 0; i < 7; ++i) {
        const Json e = noisy.next();
        unreadable += e.is_discarded() || !e.is_object();
        // The object test comes first because value() throws on anything that is not an object.
        withoutText += e.is_object() && !e.value("message", Json()).is_string();
    }
    EXPECT_GE(unreadable, 3);
    EXPECT_GE(withoutText, 3);
    publish("A", "real");
    Json e;
    do
        e = noisy.next();
    while (!e.is_null() && e["event"] == "keepalive");
    EXPECT_EQ(e["message"], "real");
}

TEST_F(PushServiceTest, SwitchesWorkOnPushPaths)
{
    start([](auto& o) { o.failures["push/Down/json"] = FailureRule { 502 }; });
    const auto res = client().Get("/push/Down/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 502);
}

} // namespace
