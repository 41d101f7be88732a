// The desktop push service on the real HTTP client against the local content server's ntfy
// subset: a token comes when the stream opens, a switched-on topic reaches the server, and a
// message published to it shows as a toast; a stream that keeps dropping is retried at a
// growing distance, not in a tight loop.
#include "platform/NotificationPermission.h"
#include "platform/NtfyPushService.h"
#include "platform/QtHttpClient.h"
#include "platform/Scheduler.h"
#include "services/FirebaseControl.h"
#include "services/notifications/NotificationPanelScript.h"
#include "support/Spin.h"
#include "support/TestEnv.h"

#include <atomic>
#include <memory>

#ifdef LANTERN_HAS_CONTENT_SERVER
#include "ContentServer.h"

using namespace lantern;
using lantern::test::LanternTest;
using lantern::test::spinUntil;
namespace cs = lantern::contentserver;

namespace {

NotificationTopics stormTopics()
{
    NotificationTopics topics;
    topics.stormTopics = { { QStringLiteral("StormFire"), QStringLiteral("Fire storms"), QStringLiteral("Storm") } };
    return topics;
}

} // namespace

class PushIntegrationTest : public LanternTest {
protected:
    void start(cs::ContentServerOptions options = {}, NtfyPushService::Config config = {})
    {
        options.contentRoot = LANTERN_CONTENT_DIR;
        options.requestLog = [this](const std::string& line) {
            if (line.rfind("GET /push/", 0) == 0) {
                ++streamRequests;
            }
        };
        server = std::make_unique<cs::ContentServer>(options);
        server->start();
        config.serverUrl = QString::fromStdString(server->baseUrl()) + QStringLiteral("push/");
        push = std::make_unique<NtfyPushService>(client, scheduler, *prefs, config);
        gateway = std::make_unique<FirebaseControl>(&analytics, push.get(), FirebaseControl::Config {});
        panel = std::make_unique<NotificationPanelScript>(NotificationPanelScript::Deps {
            *prefs, scheduler, device, *push, *gateway, permission, nullptr, nullptr, {} });
        gateway->setListener(panel.get());
    }

    void TearDown() override
    {
        panel.reset();
        gateway.reset();
        push.reset();
        if (server) {
            server->stop();
        }
    }

    QtScheduler scheduler;
    QtHttpClient client { 10000, 1 << 20 };
    lantern::DesktopNotificationPermission permission;
    std::unique_ptr<cs::ContentServer> server;
    std::unique_ptr<NtfyPushService> push;
    std::unique_ptr<FirebaseControl> gateway;
    std::unique_ptr<NotificationPanelScript> panel;
    std::atomic<int> streamRequests { 0 };
};

TEST_F(PushIntegrationTest, APublishedMessageOnASwitchedOnTopicShowsAsAToast)
{
    start();
    panel->SetTopicsData(stormTopics());
    gateway->InitFB();
    ASSERT_TRUE(spinUntil([&] { return panel->setupDone(); })) << "no token from the local server";
    EXPECT_EQ(panel->debug()->token(), push->installId());

    bool reopened = false;
    QObject::connect(push.get(), &NtfyPushService::connectedChanged,
        [&](bool on) { reopened = reopened || (on && push->topics().size() == 1); });
    panel->stormTopics()->at(0)->setOn(true);
    ASSERT_TRUE(spinUntil([&] { return reopened; })) << "the stream was not reopened with the topic";

    const QString url = QString::fromStdString(server->baseUrl()) + QStringLiteral("push/StormFire");
    std::optional<HttpResponse> published;
    const QByteArray body("Fire storm in <b>Stonewood</b>");
    const HttpHeaders headers { { QByteArray("Title"), QByteArray("Storm") },
        { QByteArray("Content-Type"), QByteArray("text/plain") } };
    // The coroutine reads its captures after it resumes: the lambda is kept until the answer came.
    const auto publish = [&]() -> QCoro::Task<> {
        HttpResponse answer = co_await client.post(url, body, headers);
        published = answer;
    };
    const QCoro::Task<> publishing = publish();
    ASSERT_TRUE(spinUntil([&] { return published.has_value(); }));
    ASSERT_TRUE(published->ok()) << published->error.toStdString();
    ASSERT_TRUE(spinUntil([&] { return !device.toasts.isEmpty(); })) << "the message did not arrive";
    EXPECT_EQ(device.toasts, QStringList { QStringLiteral("Fire storm in <b>Stonewood</b>") });
}

TEST_F(PushIntegrationTest, AStreamThatKeepsDroppingIsNotRetriedInATightLoop)
{
    cs::ContentServerOptions options;
    start(options, NtfyPushService::Config { {}, 50, 400, 90000 });
    server->setVariant(("push/" + push->installId() + "/json").toStdString(), "drop");
    gateway->InitFB();
    // A server that opens and drops every stream at once: six requests (one or two of them the
    // immediate reopen for the topics the token brings) take at least three waits between them,
    // however slow the machine is.
    QElapsedTimer wall;
    wall.start();
    spinUntil([&] { return streamRequests.load() >= 6; });
    EXPECT_GE(streamRequests.load(), 6) << "the stream was not retried";
    EXPECT_GE(wall.elapsed(), 50 + 100 + 200) << "retries wait 50, 100, 200 ms at the least";
    EXPECT_EQ(panel->hasToken(), true) << "the open event before each drop still hands out the token";
}

TEST_F(PushIntegrationTest, WithoutAServerThePanelStaysWithoutAToken)
{
    start();
    const int port = server->port();
    server->stop();
    push = std::make_unique<NtfyPushService>(client, scheduler, *prefs,
        NtfyPushService::Config { QStringLiteral("http://127.0.0.1:%1/push/").arg(port), 50, 200, 90000 });
    gateway = std::make_unique<FirebaseControl>(&analytics, push.get(), FirebaseControl::Config {});
    panel = std::make_unique<NotificationPanelScript>(
        NotificationPanelScript::Deps { *prefs, scheduler, device, *push, *gateway, permission, nullptr, nullptr, {} });
    gateway->setListener(panel.get());
    gateway->InitFB();
    // The refused stream is given up and a retry planned; no token came by then.
    EXPECT_TRUE(spinUntil([&] { return log.contains(QStringLiteral("trying again")); }));
    EXPECT_FALSE(panel->hasToken());
    EXPECT_TRUE(gateway->initDone()) << "analytics work without a push server";
}

#endif
