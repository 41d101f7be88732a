// The desktop push service on scripted streams and virtual time: the token, the topic list, and
// a stream that drops, stalls or sends what is no event.
#include "platform/NtfyPushService.h"

#include "support/TestEnv.h"

namespace lantern::test {
namespace {

    // Feeds the push service scripted HTTP streams and moves a virtual clock to run its retries.
    // Starting opens one stream, the server's open event brings the token, and later lines become
    // messages. A lost stream or a changed topic list leads to a new stream, so the number of
    // streams shows how often the service connected and the newest address shows what it asked
    // for. The address ends in a slash because the install id and topics are appended to it
    // directly.
    const QString kServer = QStringLiteral("http://push.test/push/");

    class NtfyPushServiceTest : public LanternTest {
    protected:
        // Connected before a test calls start(), so the first token and message can't be missed.
        NtfyPushServiceTest()
        {
            QObject::connect(&push, &PushMessaging::tokenReceived, [this](const QString& t) { tokens << t; });
            QObject::connect(&push, &PushMessaging::messageReceived, [this](const PushMessage& m) { messages << m; });
        }

        [[nodiscard]] int streamCount() const { return int(http.streams().size()); }
        // Gives the newest stream, so the same call means another object after a reconnect. A test
        // must have called start() first, since the pointer is used unchecked.
        ScriptedStream& stream() { return *http.lastStream(); }
        // Opening takes two steps: the connection itself and then the server's open event as a
        // line of its own. The newline matters, because a line is handled once it is complete.
        void openStream()
        {
            stream().open();
            stream().send(QByteArrayLiteral("{\"id\":\"o1\",\"event\":\"open\",\"topic\":\"x\"}\n"));
        }

        // The numbers are milliseconds: the first retry delay, the longest retry delay and how
        // long a stream may stay silent.
        NtfyPushService push { http, time, *prefs, { kServer, 2000, 60000, 90000 } };
        QStringList tokens;
        QList<PushMessage> messages;
    };

    TEST_F(NtfyPushServiceTest, TheTokenIsTheKeptInstallIdAndComesWhenTheStreamOpens)
    {
        push.start();
        ASSERT_EQ(streamCount(), 1);
        const QString id = push.installId();
        EXPECT_TRUE(id.startsWith(QStringLiteral("lantern-")));
        EXPECT_EQ(stream().url, kServer + id + QStringLiteral("/json"));
        EXPECT_TRUE(tokens.isEmpty()) << "no token before a server answered";
        openStream();
        EXPECT_EQ(tokens, QStringList { id });
        EXPECT_EQ(push.token(), id);

        // Shares the preference store with the first service, which is where the id comes from. It
        // is not started and so opens no stream.
        NtfyPushService again { http, time, *prefs, { kServer, 2000, 60000, 90000 } };
        EXPECT_EQ(again.installId(), id) << "made once per install";
    }

    TEST_F(NtfyPushServiceTest, ChangesInOneTurnReopenTheStreamOnceWithTheSortedTopics)
    {
        push.start();
        openStream();
        push.subscribe(QStringLiteral("/topics/StormFire"));
        push.subscribe(QStringLiteral("/topics/LlamaDaily"));
        push.subscribe(QStringLiteral("/topics/StormFire"));
        // Refused and logged, because topic names become part of the address and this one would
        // change its path. The next name lacks the "/topics/" prefix and is left out as well.
        push.subscribe(QStringLiteral("/topics/bad/../name"));
        push.subscribe(QStringLiteral("NoPrefix"));
        EXPECT_EQ(streamCount(), 1);
        // Changes are gathered until the current turn ends; advancing by zero lets the one waiting
        // reopen run.
        time.advance(0);
        ASSERT_EQ(streamCount(), 2);
        EXPECT_TRUE(http.streams()[0]->aborted);
        // The install id comes first, then the topics without their prefix, sorted and without
        // repeats. StormFire was added twice but appears once.
        EXPECT_EQ(stream().url, kServer + push.installId() + QStringLiteral(",LlamaDaily,StormFire/json"));
        EXPECT_TRUE(log.contains(QStringLiteral("Refused push topic \"/topics/bad/../name\"")));

        push.unsubscribe(QStringLiteral("/topics/LlamaDaily"));
        // A topic that was not subscribed is no error and causes no extra reopen.
        push.unsubscribe(QStringLiteral("/topics/NeverSubscribed"));
        time.advance(0);
        ASSERT_EQ(streamCount(), 3);
        EXPECT_EQ(stream().url, kServer + push.installId() + QStringLiteral(",StormFire/json"));
        EXPECT_EQ(tokens.size(), 1) << "a reopened stream hands out no second token";
    }

    TEST_F(NtfyPushServiceTest, AStreamThatKeepsDroppingIsRetriedAfterAGrowingDelay)
    {
        push.start();
        // The delay doubles from 2000 up to the limit: after 32000 the next would be 64000, which
        // is cut to 60000 and stays there.
        const int expected[] = { 2000, 4000, 8000, 16000, 32000, 60000, 60000 };
        for (int delay : expected) {
            // The stream opens properly in each round and the delay still grows. An open event
            // alone doesn't count as healthy, or a server that accepts and drops at once would be
            // called every two seconds.
            openStream();
            stream().fail(QStringLiteral("Connection closed"));
            const int before = streamCount();
            time.advance(delay - 1);
            EXPECT_EQ(streamCount(), before) << "reopened before " << delay << " ms";
            time.advance(1);
            EXPECT_EQ(streamCount(), before + 1) << "not reopened after " << delay << " ms";
        }
    }

    TEST_F(NtfyPushServiceTest, AKeepaliveShowsAHealthyStreamAndTheDelayStartsOver)
    {
        push.start();
        stream().fail(QStringLiteral("Connection refused"));
        time.advance(2000);
        stream().fail(QStringLiteral("Connection refused"));
        // This is the delay for the next failure, not the one now running: the first failure used
        // 2000 and the second is waiting 4000, so 8000 is stored. That is why the clock moves by
        // 4000 below.
        EXPECT_EQ(push.retryDelayMs(), 8000);
        time.advance(4000);
        openStream();
        stream().send(QByteArrayLiteral("{\"event\":\"keepalive\"}\n"));
        EXPECT_EQ(push.retryDelayMs(), 2000);
    }

    TEST_F(NtfyPushServiceTest, ASilentStreamIsGivenUpAndReopened)
    {
        push.start();
        openStream();
        // The silence limit of 90000 ms counts from the open event, the last data received, so the
        // stream must survive until one millisecond before it.
        time.advance(89999);
        EXPECT_FALSE(stream().aborted);
        time.advance(1);
        EXPECT_TRUE(stream().aborted);
        EXPECT_FALSE(push.connected());
        time.advance(2000);
        EXPECT_EQ(streamCount(), 2);
        // Every piece of data restarts the watch.
        time.advance(80000);
        stream().send(QByteArrayLiteral("{\"event\":\"keepalive\"}\n"));
        // By now 160 s have passed since the stream was made, well over the limit, but only 80 s
        // since the keepalive.
        time.advance(80000);
        EXPECT_FALSE(stream().aborted);
    }

    TEST_F(NtfyPushServiceTest, LinesThatAreNoEventsAreSkippedAndMessagesArriveWhole)
    {
        push.start();
        openStream();
        // Covers text that isn't JSON, an empty line, an array, a message without text, one whose
        // text is a number and an unknown event. The piece ends in the middle of a line, which has
        // to be kept until the rest arrives.
        stream().send(QByteArrayLiteral("not json\n\n[1,2]\n{\"event\":\"message\",\"id\":\"m0\"}\n"
                                        "{\"event\":\"message\",\"id\":\"m1\",\"message\":7}\n"
                                        "{\"event\":\"poll_request\"}\n{\"event\":\"mess"));
        stream().send(QByteArrayLiteral("age\",\"id\":\"m2\",\"topic\":\"StormFire\",\"title\":\"Storm\","
                                        "\"message\":\"Fire storm\"}\r\n"));
        // The messages m0 and m1 are delivered although they carry no usable text; the field is
        // just absent from their data. The third was joined from two pieces, and its carriage
        // return is dropped.
        ASSERT_EQ(messages.size(), 3);
        EXPECT_FALSE(messages[0].data.contains(QStringLiteral("message")));
        EXPECT_FALSE(messages[1].data.contains(QStringLiteral("message"))) << "a number is no text";
        EXPECT_EQ(messages[2].topic, QStringLiteral("StormFire"));
        EXPECT_EQ(messages[2].data.value(QStringLiteral("message")), QStringLiteral("Fire storm"));
        EXPECT_EQ(messages[2].data.value(QStringLiteral("title")), QStringLiteral("Storm"));
        EXPECT_EQ(streamCount(), 1) << "garbage is skipped, not a reason to reconnect";
    }

    TEST_F(NtfyPushServiceTest, AnEndlessLineEndsTheStream)
    {
        push.start();
        openStream();
        // One byte over the limit and no newline. Such a line might never end, so the stream is
        // given up before the buffer can grow without bound, and then reopened after the usual
        // delay.
        stream().send(QByteArray(NtfyPushService::kMaxLineBytes + 1, 'x'));
        EXPECT_TRUE(stream().aborted);
        time.advance(2000);
        EXPECT_EQ(streamCount(), 2);
    }

    TEST_F(NtfyPushServiceTest, AResumedStreamAsksForWhatCameAfterTheLastMessageAndDropsRepeats)
    {
        push.start();
        openStream();
        stream().send(QByteArrayLiteral("{\"event\":\"message\",\"id\":\"abc123\",\"message\":\"one\"}\n"));
        // A stream the server ends in good order is reopened after the delay too, just like one
        // that fails.
        stream().end();
        time.advance(2000);
        EXPECT_EQ(stream().url, kServer + push.installId() + QStringLiteral("/json?since=abc123"));
        openStream();
        // The server repeats the message it was asked to continue from. Its id is already known,
        // so it is dropped and just "two" is added to the list.
        stream().send(QByteArrayLiteral("{\"event\":\"message\",\"id\":\"abc123\",\"message\":\"one\"}\n"
                                        "{\"event\":\"message\",\"id\":\"def456\",\"message\":\"two\"}\n"));
        ASSERT_EQ(messages.size(), 2);
        EXPECT_EQ(messages[1].data.value(QStringLiteral("message")), QStringLiteral("two"));

        // An id that is not plain never goes back into an address.
        stream().send(QByteArrayLiteral("{\"event\":\"message\",\"id\":\"x&poll=1\",\"message\":\"three\"}\n"));
        stream().end();
        time.advance(4000);
        EXPECT_FALSE(stream().url.contains(QStringLiteral("poll")));
    }

    TEST_F(NtfyPushServiceTest, WithoutAServerNoTokenComesAndTheRetryButtonTriesAtOnce)
    {
        push.start();
        stream().fail(QStringLiteral("Connection refused"));
        time.advance(2000);
        stream().fail(QStringLiteral("Connection refused"));
        EXPECT_TRUE(tokens.isEmpty());
        EXPECT_EQ(streamCount(), 2);
        // The second failure left a 4000 ms wait running; start() opens a stream at once instead
        // of waiting it out.
        push.start();
        EXPECT_EQ(streamCount(), 3) << "a tap does not wait for the delay";
        push.start();
        EXPECT_EQ(streamCount(), 3) << "while a stream is being opened, a tap adds none";
    }

    TEST_F(NtfyPushServiceTest, TopicChangesWhileARetryWaitsDoNotShortenTheDelay)
    {
        push.start();
        stream().fail(QStringLiteral("Connection refused"));
        // The topic is noted but opens no stream of its own while the retry waits. The retry at
        // 2000 ms picks it up, so frequent changes can't turn into quick reconnects to a server
        // that is down.
        push.subscribe(QStringLiteral("/topics/StormFire"));
        time.advance(1999);
        EXPECT_EQ(streamCount(), 1);
        time.advance(1);
        ASSERT_EQ(streamCount(), 2);
        EXPECT_TRUE(stream().url.contains(QStringLiteral(",StormFire/json")));
    }

    TEST_F(NtfyPushServiceTest, TheCheckRefusesAnUnusableServerAddress)
    {
        struct Case {
            QString url;
            ServiceStatus status;
        };
        // An address needs a scheme of http or https. An empty one, a file address and a relative
        // path are reported as invalid.
        const Case cases[] = { { kServer, ServiceStatus::Available },
            { QStringLiteral("https://ntfy.test/"), ServiceStatus::Available }, { QString(), ServiceStatus::Invalid },
            { QStringLiteral("file:///tmp/"), ServiceStatus::Invalid },
            { QStringLiteral("push/"), ServiceStatus::Invalid } };
        for (const Case& c : cases) {
            NtfyPushService service { http, time, *prefs, { c.url } };
            std::optional<ServiceStatus> answer;
            // The coroutine starts running when the lambda is called, and the check has to finish
            // without suspending, so the answer is already there on the next line. The assertion
            // relies on this; a check that waited for the network would leave it empty.
            [&]() -> QCoro::Task<> { answer = co_await service.checkDependencies(); }();
            ASSERT_TRUE(answer.has_value());
            EXPECT_EQ(*answer, c.status) << c.url.toStdString();
        }
    }

    TEST_F(NtfyPushServiceTest, ALinkBeforeAnyoneListensIsHeldUntilStart)
    {
        QStringList links;
        push.deliverLink(QStringLiteral("https://web.example/web/shop"));
        // Connecting is not enough to release the held link. It is handed over by start(), so the
        // receiver has to be connected before that.
        QObject::connect(&push, &PushMessaging::linkReceived, [&links](const QString& l) { links << l; });
        EXPECT_TRUE(links.isEmpty());
        push.start();
        EXPECT_EQ(links, QStringList { QStringLiteral("https://web.example/web/shop") });
        // After the start a link is passed on as soon as it is delivered.
        push.deliverLink(QStringLiteral("https://web.example/other"));
        EXPECT_EQ(links.size(), 2);
    }

} // namespace
} // namespace lantern::test
