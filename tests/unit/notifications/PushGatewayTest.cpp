// The analytics and push gateway: the dependency check, handler registration, deep links and the
// three event forms.
#include "platform/PushMessaging.h"
#include "services/FirebaseControl.h"
#include "services/PushListener.h"
#include "support/ScriptedPush.h"
#include "support/TestEnv.h"

namespace lantern::test {
namespace {

    // Keeps what the gateway hands over in order of arrival and counts the ready calls, so a test
    // can tell a repeated delivery from a single one.
    class RecordingListener final : public PushListener {
    public:
        QStringList tokens;
        QList<PushMessage> messages;
        int initDones = 0;
        void TokenReceived(const QString& token) override { tokens << token; }
        void MessageReceived(const PushMessage& message) override { messages << message; }
        void initDone() override { ++initDones; }
    };

    class PushGatewayTest : public LanternTest {
    protected:
        // Each test makes its gateway as a local, so it is destroyed before this service and the
        // listener, to which it is given plain pointers.
        ScriptedPush push;
        RecordingListener listener;
    };

    TEST_F(PushGatewayTest, EventsBeforeTheServicesAreReadyAreDroppedNotQueued)
    {
        // Holding the check parks the gateway between InitFB() and its answer, which leaves room
        // to send an event too early. answerCheck() then completes the same check.
        push.holdCheck = true;
        FirebaseControl gateway(&analytics, &push, {});
        gateway.setListener(&listener);
        gateway.InitFB();
        gateway.Analytic(QStringLiteral("ViewNews"), QStringLiteral("type"), QStringLiteral("Forums"));
        EXPECT_FALSE(gateway.initDone());
        EXPECT_EQ(listener.initDones, 0);
        EXPECT_EQ(push.starts, 0);

        ASSERT_TRUE(push.answerCheck(ServiceStatus::Available));
        EXPECT_TRUE(gateway.initDone());
        EXPECT_TRUE(log.has(QStringLiteral("FB initilized")));
        EXPECT_EQ(listener.initDones, 1);
        EXPECT_EQ(push.starts, 1) << "a token is asked for once the handlers listen";
        EXPECT_TRUE(analytics.events.isEmpty()) << "the early event is not sent late";
    }

    // The value must keep its type on the way: a string stays a string and 2 arrives as an int,
    // not as "2". The form with a name alone leaves the parameter empty. No listener is set, so
    // readiness does not depend on one.
    TEST_F(PushGatewayTest, TheThreeEventFormsReachTheSinkWithTheirValueTypes)
    {
        FirebaseControl gateway(&analytics, &push, {});
        gateway.InitFB();
        ASSERT_TRUE(gateway.initDone());
        gateway.Analytic(QStringLiteral("ItemShopNotifDialog"), QStringLiteral("answer"), QStringLiteral("yes"));
        gateway.Analytic(QStringLiteral("ShareDialogAnswer"), QStringLiteral("answer"), 2);
        gateway.Analytic(QStringLiteral("PatreonClick"));
        ASSERT_EQ(analytics.events.size(), 3);
        EXPECT_EQ(analytics.events[0].value.typeId(), QMetaType::QString);
        EXPECT_EQ(analytics.events[1].value.typeId(), QMetaType::Int);
        EXPECT_EQ(analytics.events[1].value.toInt(), 2);
        EXPECT_TRUE(analytics.events[2].param.isEmpty());
    }

    TEST_F(PushGatewayTest, AFailedCheckNamesTheStatusAndLeavesEverythingOff)
    {
        // The check is not held here, so its answer arrives within InitFB() and the expectations
        // can follow at once.
        push.status = ServiceStatus::Missing;
        FirebaseControl gateway(&analytics, &push, {});
        gateway.setListener(&listener);
        gateway.InitFB();
        EXPECT_FALSE(gateway.initDone());
        EXPECT_TRUE(log.contains(QStringLiteral("Missing")));
        EXPECT_FALSE(log.has(QStringLiteral("FB initilized")));
        push.sendToken(QStringLiteral("token-1"));
        EXPECT_TRUE(listener.tokens.isEmpty()) << "no handler listens after a failed check";

        // The retry succeeds once the device has what the services need.
        push.status = ServiceStatus::Available;
        // A failure is not final. The same gateway runs the check again and becomes ready without
        // being rebuilt.
        gateway.InitFB();
        EXPECT_TRUE(gateway.initDone());
    }

    // Three calls give three checks and three ready calls, but one token and one message reach the
    // listener. Were the handlers added on each call, every delivery would arrive three times.
    TEST_F(PushGatewayTest, HandlersAreRegisteredOncePerRunWhateverTheRetries)
    {
        FirebaseControl gateway(&analytics, &push, {});
        gateway.setListener(&listener);
        gateway.InitFB();
        gateway.InitFB();
        gateway.InitFB();
        EXPECT_EQ(push.checks, 3) << "every retry repeats the check";
        EXPECT_EQ(listener.initDones, 3);
        push.sendToken(QStringLiteral("token-1"));
        push.sendMessage({ { QStringLiteral("message"), QStringLiteral("hi") } });
        EXPECT_EQ(listener.tokens, QStringList { QStringLiteral("token-1") });
        EXPECT_EQ(listener.messages.size(), 1);
    }

    // The second call is ignored while the first check is open, so the count stays at 1. Once the
    // answer is in, the next call checks again and the count becomes 2, which shows that the block
    // is lifted.
    TEST_F(PushGatewayTest, ATapWhileTheCheckRunsStartsNoSecondCheck)
    {
        push.holdCheck = true;
        FirebaseControl gateway(&analytics, &push, {});
        gateway.InitFB();
        gateway.InitFB();
        EXPECT_EQ(push.checks, 1);
        push.answerCheck(ServiceStatus::Available);
        gateway.InitFB();
        EXPECT_EQ(push.checks, 2);
    }

    TEST_F(PushGatewayTest, RemovedHandlersHearNoMoreTokensOrMessages)
    {
        FirebaseControl gateway(&analytics, &push, {});
        gateway.setListener(&listener);
        gateway.InitFB();
        // Removal comes after a successful InitFB(), so the silence below is due to this call and
        // not to handlers that were missing from the start.
        gateway.removeHandlers();
        push.sendToken(QStringLiteral("token-1"));
        push.sendMessage({ { QStringLiteral("message"), QStringLiteral("hi") } });
        EXPECT_TRUE(listener.tokens.isEmpty());
        EXPECT_TRUE(listener.messages.isEmpty());
    }

    TEST_F(PushGatewayTest, OnlyTheExactItemShopLinkOpensTheShop)
    {
        struct Case {
            QString link;
            bool development;
            int opens;
        };
        const QString shop = QStringLiteral("https://web.example/web/shop");
        // The comparison is exact: a trailing slash, a query or a change of case is enough to
        // refuse the link. The last row repeats the first link with the development flag set,
        // which turns even the right link away.
        const Case cases[] = {
            { shop, false, 1 },
            { shop + QStringLiteral("/"), false, 0 },
            { shop + QStringLiteral("?x=1"), false, 0 },
            { QStringLiteral("https://web.example/web/SHOP"), false, 0 },
            { shop, true, 0 },
        };
        for (const Case& c : cases) {
            // A new service and gateway for each row keep handlers and the opener of one case from
            // answering the link of the next.
            ScriptedPush linkPush;
            FirebaseControl gateway(&analytics, &linkPush, { shop, c.development });
            int opens = 0;
            gateway.setShopOpener([&opens] { ++opens; });
            gateway.InitFB();
            // The log is shared by all rows. Without clearing it, the last row would find the line
            // that the first row wrote for the same link, and its check for no log line would
            // fail.
            log.clear();
            linkPush.sendLink(c.link);
            EXPECT_EQ(opens, c.opens) << c.link.toStdString() << " development " << c.development;
            // Outside development the link is logged even when it does not open the shop, so the
            // log follows the flag and not the match.
            EXPECT_EQ(log.has(QStringLiteral("Received dynamic link %1").arg(c.link)), !c.development);
        }
    }

    TEST_F(PushGatewayTest, WithoutAPushServiceTheCheckStillReadiesAnalytics)
    {
        // With no push service there is nothing to check against, so the gateway is ready as soon
        // as InitFB() returns and events pass through.
        FirebaseControl gateway(&analytics);
        gateway.InitFB();
        EXPECT_TRUE(gateway.initDone());
        gateway.Analytic(QStringLiteral("PatreonClick"));
        EXPECT_EQ(analytics.count(QStringLiteral("PatreonClick")), 1);
    }

} // namespace
} // namespace lantern::test
