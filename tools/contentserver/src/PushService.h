#pragma once

#include "Service.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>

namespace lantern::contentserver {

/// A subset of the open ntfy push protocol under "push/": "GET push/<topics>/json" streams
/// newline-delimited JSON events (an "open" event, then "message" events of those topics and a
/// "keepalive" after each silent interval) for a comma-joined topic list, and "POST" or "PUT
/// push/<topic>" publishes the body as a message. "?since=all|<id>|<unix time>" replays kept
/// messages first and "?poll=1" answers them without streaming. With a debug interval set, a
/// message on "DebugTopic" is published at that interval. Streams end cleanly when the server
/// stops. Variants of a stream path make it drop, stall or send lines that are not messages.
class PushService final : public Service {
public:
    explicit PushService(ServiceHost& host);
    ~PushService() override;

    [[nodiscard]] bool owns(std::string_view key) const override;
    void serve(const ServiceRequest& request, httplib::Response& res) override;
    void stop() override;
    void reset() override;

    /// Publishes a message to every open stream of `topic` and keeps it for later replays;
    /// returns its event.
    nlohmann::ordered_json publish(const std::string& topic, std::string message, std::string title);

    /// True when `name` is a topic name ntfy accepts: 1 to 64 of [-_A-Za-z0-9].
    [[nodiscard]] static bool isTopicName(std::string_view name);

private:
    /// How a stream misbehaves when a variant asks for it.
    enum class Fault {
        None,
        Drop, ///< "drop": the connection breaks right after the open event
        Stall, ///< "stall": silence after the open event, no messages, no keepalives
        Noise, ///< "noise": lines a client must skip come first, then the normal stream
    };

    struct Subscriber {
        Fault fault = Fault::None;
        std::set<std::string> topics;
        std::string topicList; ///< as the client named them, for the open and keepalive events
        std::deque<std::string> lines; ///< events waiting to be written
    };

    void subscribe(const ServiceRequest& request, std::string_view topicList, httplib::Response& res);
    void servePublish(const httplib::Request& req, const std::string& topic, httplib::Response& res);
    /// Writes a stream's events until the client leaves or the server stops.
    bool pump(Subscriber& subscriber, httplib::DataSink& sink);
    [[nodiscard]] nlohmann::ordered_json event(std::string_view kind, std::string_view topic);
    /// Kept messages of `topics` after the point `since` names ("" for none).
    [[nodiscard]] std::vector<std::string> replay(const std::set<std::string>& topics, std::string_view since) const;
    void publishDebugMessages();

    ServiceHost& host_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    std::uint64_t sequence_ = 0;
    std::deque<nlohmann::ordered_json> kept_;
    std::list<std::shared_ptr<Subscriber>> subscribers_;
    std::thread debugPublisher_;
};

} // namespace lantern::contentserver
