// The real HTTP client against a loopback server: what it sends, what it brings back, and that a
// hanging host, an oversized answer or a client that goes mid-request ends as an error.
#include "platform/QtHttpClient.h"

#include "support/LoopbackServer.h"
#include "support/Spin.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace lantern;

namespace {

/// A document, an echo of a posted body, a missing page, a host that never answers and an answer
/// too big to take.
lantern::test::LoopbackServer::Routes clientRoutes()
{
    // The handlers keep a reference to the loopback server, not a copy, so it has to outlive every
    // request they serve.
    return [](httplib::Server& server, lantern::test::LoopbackServer& self) {
        server.Get("/doc", [](const httplib::Request& req, httplib::Response& res) {
            // The key is echoed into the body, so the answer itself proves that the header went
            // over the wire.
            res.set_content("hello " + req.get_header_value("x-api-key"), "text/plain");
        });
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Body and content type come back joined by a bar, so one comparison checks both.
            res.set_content(req.body + "|" + req.get_header_value("Content-Type"), "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        server.Get("/hang", [&self](const httplib::Request&, httplib::Response& res) {
            // The hit is counted before the handler blocks, so a test can tell that the request
            // has arrived while its answer is still held back.
            self.hit("/hang");
            self.hangUntilStopped();
            res.set_content("late", "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(300 * 1024, 'x'), "application/octet-stream");
        });
    };
}

// Runs a task to its end from plain test code by turning the event loop until the result is set.
// The 20 second bound is longer than the timeouts of the clients used with it (5 seconds at most),
// so a client's own timeout is reported first.
HttpResponse await(QCoro::Task<HttpResponse> task)
{
    std::optional<HttpResponse> result;
    // The task is a parameter, so it lives in the coroutine's frame, while `result` is reached
    // through the lambda's capture. The lambda therefore needs a name that outlasts the coroutine.
    auto runner = [&](QCoro::Task<HttpResponse> t) -> QCoro::Task<> { result = co_await std::move(t); };
    auto pending = runner(std::move(task));
    QElapsedTimer bound;
    bound.start();
    while (!result && bound.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Reaching the bound gives a response with its own error text and status 0, which no client
    // error can be mistaken for.
    return result.value_or(HttpResponse { {}, QStringLiteral("test bound reached"), 0 });
}

} // namespace

TEST(QtHttpClient, GetsTextAndSendsItsHeaders)
{
    lantern::test::LoopbackServer server(clientRoutes());
    QtHttpClient client(5000, 1024 * 1024);
    const HttpResponse r = await(client.get(server.url("/doc?t=1"), { { "x-api-key", "k1" } }));
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.text(), QStringLiteral("hello k1"));
}

TEST(QtHttpClient, PostsABody)
{
    lantern::test::LoopbackServer server(clientRoutes());
    QtHttpClient client(5000, 1024 * 1024);
    const HttpResponse r = await(client.post(server.url("/echo"), R"({"a":1})"));
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    // The call passes no headers, so the JSON content type is the client's default.
    EXPECT_EQ(r.text(), QStringLiteral(R"({"a":1}|application/json)"));
}

TEST(QtHttpClient, AnErrorStatusIsAnErrorWithItsBody)
{
    lantern::test::LoopbackServer server(clientRoutes());
    QtHttpClient client(5000, 1024 * 1024);
    const HttpResponse r = await(client.get(server.url("/missing")));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.text(), QStringLiteral("not here"));
}

TEST(QtHttpClient, AHangingHostEndsAsAnErrorAfterTheTimeout)
{
    lantern::test::LoopbackServer server(clientRoutes());
    // 300 ms is far below the 20 second bound of `await`.
    QtHttpClient client(300, 1024 * 1024);
    const HttpResponse r = await(client.get(server.url("/hang")));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error, QStringLiteral("Request timed out"));
}

TEST(QtHttpClient, ARequestStillRunningWhenTheClientGoesEndsAsCancelled)
{
    lantern::test::LoopbackServer server(clientRoutes());
    // With a 60 second timeout, only the client's destruction can end the request this early.
    auto client = std::make_unique<QtHttpClient>(60000, 1024 * 1024);
    std::optional<HttpResponse> result;
    auto runner = [&](QCoro::Task<HttpResponse> t) -> QCoro::Task<> { result = co_await std::move(t); };
    auto pending = runner(client->get(server.url("/hang")));
    // Without this wait the client could go before the request had reached the server.
    ASSERT_TRUE(lantern::test::spinUntil([&] { return server.hitsOf("/hang") == 1; }));
    client.reset();
    // No events are processed after the reset, so the waiting coroutine must have been resumed
    // inside the client's destructor.
    ASSERT_TRUE(result.has_value()) << "the task waiting for the request was never resumed";
    EXPECT_FALSE(result->ok());
    EXPECT_EQ(result->error, QStringLiteral("Request cancelled: the app is closing"));
}

TEST(QtHttpClient, AnAnswerOverTheSizeBoundIsRefused)
{
    lantern::test::LoopbackServer server(clientRoutes());
    // The bound is 102400 bytes and the route sends 307200.
    QtHttpClient client(5000, 100 * 1024);
    const HttpResponse r = await(client.get(server.url("/big")));
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.error.startsWith(QStringLiteral("Response larger than"))) << r.error.toStdString();
    EXPECT_TRUE(r.body.isEmpty());
}

TEST(QtHttpClient, NoServerIsAnError)
{
    QtHttpClient client(2000, 1024);
    const HttpResponse r = await(client.get(QStringLiteral("http://127.0.0.1:1/nothing")));
    EXPECT_FALSE(r.ok());
}

TEST(QtHttpClient, OnlyWebAddressesAreFetched)
{
    QtHttpClient client(2000, 1024 * 1024);
    for (const char* url :
        { "file:///etc/hostname", "qrc:/Data/traps", "data:text/plain,hello", "ftp://127.0.0.1/x", "not a url" }) {
        const HttpResponse r = await(client.get(QString::fromLatin1(url)));
        EXPECT_FALSE(r.ok()) << url;
        // The prefix tells a refusal from a failed fetch: the ftp address, for one, could also
        // fail just because nothing answers there.
        EXPECT_TRUE(r.error.startsWith(QStringLiteral("Refused address: "))) << url << " " << r.error.toStdString();
        EXPECT_TRUE(r.body.isEmpty()) << url;
    }
}
