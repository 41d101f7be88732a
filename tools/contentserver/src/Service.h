#pragma once

#include "ContentPathResolver.h"
#include "ContentServer.h"

#include <chrono>
#include <httplib.h>
#include <optional>
#include <string>
#include <string_view>

namespace lantern::contentserver {

/// What the server gives the live endpoints it hosts: the time they answer for, its settings and
/// a checked way into the content tree.
class ServiceHost {
public:
    virtual ~ServiceHost() = default;
    [[nodiscard]] virtual std::chrono::system_clock::time_point now() const = 0;
    [[nodiscard]] virtual const ContentServerOptions& options() const = 0;
    /// Finds a file of the content tree by its request key, with the same name checks as a GET.
    [[nodiscard]] virtual ContentPathResolver::Result findContent(std::string_view key) const = 0;
    /// The whole text of a content file found by `findContent`; nullopt when there is none or
    /// it cannot be read.
    [[nodiscard]] virtual std::optional<std::string> readContent(std::string_view key) const = 0;
};

/// One request as a live endpoint sees it, after the server's delay and failure switches let it
/// through.
struct ServiceRequest {
    const httplib::Request& http;
    std::string_view key; ///< the path in `requestKey` form
    std::string_view variant; ///< "?variant=" or the path's variant switch; empty asks for the normal answer
};

/// A live endpoint played by the server (statistics, shop, push...). It owns a set of paths and
/// answers every method on them itself; the server runs it on its worker threads, so `serve`
/// may be called from several threads at once.
class Service {
public:
    virtual ~Service() = default;
    [[nodiscard]] virtual bool owns(std::string_view key) const = 0;
    virtual void serve(const ServiceRequest& request, httplib::Response& res) = 0;
    /// The server is stopping: end open streams and background work, so its threads can join.
    virtual void stop() { }
    /// Forget what earlier requests changed (counters, kept messages), as after a fresh start.
    virtual void reset() { }
};

} // namespace lantern::contentserver
