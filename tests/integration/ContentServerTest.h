#pragma once

#include "platform/Clock.h"
#include "platform/QtHttpClient.h"
#include "platform/Scheduler.h"
#include "support/TestEnv.h"

#include <memory>

#ifdef LANTERN_HAS_CONTENT_SERVER
#include "ContentServer.h"

namespace lantern::test {

/// The local content server on loopback with the real clock, scheduler and HTTP client: what an
/// integration test of the app's downloads starts from. The server's addresses become the app's.
class ContentServerTest : public LanternTest {
protected:
    /// Starts the server on the committed content tree and re-roots the settings under it.
    void startServer(contentserver::ContentServerOptions options = {})
    {
        options.contentRoot = LANTERN_CONTENT_DIR;
        server = std::make_unique<contentserver::ContentServer>(options);
        server->start();
        settings.setServerBase(QString::fromStdString(server->baseUrl()));
    }
    /// The services of an app that talks to the server for real.
    [[nodiscard]] Services realServices()
    {
        return { clock, scheduler, *realHttp, *prefs, *files, settings, device, firebase };
    }

    void TearDown() override
    {
        app.reset();
        realHttp.reset(); // closes its kept-alive connections before the server stops
        if (server) {
            server->stop();
        }
    }

    SystemClock clock;
    QtScheduler scheduler;
    std::unique_ptr<contentserver::ContentServer> server;
    std::unique_ptr<QtHttpClient> realHttp;
};

} // namespace lantern::test

#endif
