#pragma once

#include "ContentServer.h"
#include "TestSupport.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace lantern::contentserver::test {

inline constexpr auto kWaitLimit = std::chrono::seconds(10); // only reached when something is broken

/// A running server on a fresh, nearly empty content tree, and a client for it: the base of the
/// tests of the live endpoints. Tests add files to `dir` under "content/" before `start`.
class ServerFixture : public ::testing::Test {
protected:
    ServerFixture() { dir.write("content/.keep", ""); }

    ContentServer& start(const std::function<void(ContentServerOptions&)>& configure = {})
    {
        ContentServerOptions options;
        options.contentRoot = dir.path() / "content";
        if (configure) configure(options);
        server = std::make_unique<ContentServer>(std::move(options));
        port = server->start();
        return *server;
    }

    [[nodiscard]] httplib::Client client() const
    {
        httplib::Client c("127.0.0.1", port);
        c.set_read_timeout(kWaitLimit);
        return c;
    }

    /// POSTs `body` marked as JSON the way the app marks it.
    [[nodiscard]] httplib::Result postJson(const std::string& path, const std::string& body) const
    {
        return client().Post(
            path.c_str(), { { "accept", "application/json; charset=UTF-8" } }, body, "application/json; charset=UTF-8");
    }

    /// The JSON answer of a request that must succeed with 200.
    [[nodiscard]] static nlohmann::json jsonOf(const httplib::Result& res)
    {
        EXPECT_TRUE(res);
        if (!res) return {};
        EXPECT_EQ(res->status, 200) << res->body;
        return nlohmann::json::parse(res->body, nullptr, false);
    }

    TempDir dir;
    std::unique_ptr<ContentServer> server;
    int port = 0;
};

} // namespace lantern::contentserver::test
