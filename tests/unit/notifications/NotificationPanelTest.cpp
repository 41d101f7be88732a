// The notifications panel: the topic wait, the sections, the stored choices, the item-shop topic
// and its offer, messages and the diagnostics area.
#include "app/Panel.h"
#include "data/UpdateLog.h"
#include "platform/NotificationPermission.h"
#include "services/FirebaseControl.h"
#include "services/notifications/NotificationPanelScript.h"
#include "support/ScriptedPush.h"
#include "support/TestEnv.h"

namespace lantern::test {
namespace {

    // Drives the notification panel through the gateway, from a scripted push on one side to
    // preferences, toasts and analytics on the other. Setup needs both a token and the topic
    // lists, in either order; then the sections are built and the stored choices are subscribed
    // again. A choice is kept under "SUB_" plus the topic name, while the push service gets the
    // name with "/topics/" in front. CountingPermission counts the requests but grants nothing by
    // itself, so a test decides when permission is there.
    class CountingPermission final : public NotificationPermission {
    public:
        bool allowed = false;
        int requests = 0;
        [[nodiscard]] bool granted(const QString&) const override { return allowed; }
        void request(const QString&) override { ++requests; }
    };

    // The sections differ in size where it matters: two llama rows, one storm row and three group
    // rows, so a list put into the wrong section changes a count. Titles and icons are derived
    // from fixed text to keep the expected values simple.
    NotificationTopics topicsFixture()
    {
        const auto d = [](const char* topic) {
            return TopicDescriptor { QString::fromLatin1(topic), QStringLiteral("Title ") + QString::fromLatin1(topic),
                QStringLiteral("Icon") };
        };
        NotificationTopics t;
        t.llamaTopics = { d("LlamaDaily"), d("LlamaEvent") };
        t.lowAlertTopics = { d("AlertRePerk") };
        t.highAlertTopics = { d("AlertVBucks"), d("AlertLegendary") };
        t.stormTopics = { d("StormFire") };
        t.groupTopics = { d("GroupFour"), d("GroupTwo"), d("GroupOne") };
        return t;
    }

    class NotificationPanelTest : public LanternTest {
    protected:
        NotificationPanelTest()
            : offer(QStringLiteral("NotifShopDialog-IsDialog"), nullptr)
        {
            // Has to wait until gateway and panel both exist. Without it, tokens and messages from
            // the scripted push would stop at the gateway.
            gateway.setListener(&panel);
        }

        [[nodiscard]] bool flag(const char* key) const { return prefs->isFlagSet(QString::fromLatin1(key)); }

        // The panel comes last because it takes references to the members above it, and the
        // gateway comes after the push it is given.
        ScriptedPush push;
        CountingPermission permission;
        UpdateLog updateLog;
        Panel offer;
        FirebaseControl gateway { &analytics, &push, {} };
        NotificationPanelScript panel { NotificationPanelScript::Deps { *prefs, time, device, push, gateway, permission,
            &updateLog, &offer, [](const QString& name) { return QStringLiteral("icon:") + name; } } };
    };

    TEST_F(NotificationPanelTest, ATokenWaitsForTheTopicsThenBuildsTheSectionsAndResubscribes)
    {
        // Stored before the token arrives, because the automatic subscription reads these values
        // when setup finishes. The order here differs on purpose from the order expected below.
        prefs->setInt(QStringLiteral("SUB_StormFire"), 1);
        prefs->setInt(QStringLiteral("SUB_GroupTwo"), 1);
        prefs->setInt(QStringLiteral("SUB_LlamaDaily"), 1);
        prefs->setInt(QStringLiteral("SUB_AlertRePerk"), 2); // only exactly 1 counts
        gateway.InitFB();
        push.sendToken(QStringLiteral("token-1"));
        EXPECT_TRUE(panel.hasToken());
        EXPECT_EQ(log.countOf(QStringLiteral("Topics not loaded, waiting.")), 1);
        time.advance(4000);
        // The wait looks once when the token comes and then every two seconds: at 0, 2 and 4 s,
        // which makes three log lines.
        EXPECT_EQ(log.countOf(QStringLiteral("Topics not loaded, waiting.")), 3);
        EXPECT_FALSE(panel.setupDone());
        EXPECT_TRUE(push.subscribed.isEmpty());

        panel.SetTopicsData(topicsFixture());
        EXPECT_FALSE(panel.setupDone()) << "the wait looks again only at its next 2-second mark";
        // Reaches the 6 s mark, where the wait finds the topics and setup runs.
        time.advance(2000);
        ASSERT_TRUE(panel.setupDone());
        EXPECT_EQ(panel.statusText(), QStringLiteral("Error Code: 7"));
        EXPECT_EQ(panel.llamaTopics()->count(), 2);
        EXPECT_EQ(panel.groupTopics()->count(), 3);
        // The frame takes 90 for each row plus a fixed 110, so three rows give 380.
        EXPECT_EQ(panel.groupTopics()->frameHeight(), 90 * 3 + 110);
        EXPECT_GT(panel.contentHeight(), 0);
        // The descriptor holds just the name "Icon"; the function passed in the panel's
        // dependencies turns it into what the row shows.
        EXPECT_EQ(panel.stormTopics()->at(0)->icon(), QStringLiteral("icon:Icon"));
        // Sections first, then the stored choices in the order group, llama, high, low, storms.
        const QStringList texts = log.texts();
        EXPECT_LT(texts.indexOf(QStringLiteral("Setting Up Notif Panels")),
            texts.indexOf(QStringLiteral("Running Auto Sub")));
        // Comparing the whole list checks order and absence together: AlertRePerk was stored as 2
        // and must not appear, nor may topics without a stored choice.
        EXPECT_EQ(push.subscribed,
            (QStringList { QStringLiteral("/topics/GroupTwo"), QStringLiteral("/topics/LlamaDaily"),
                QStringLiteral("/topics/StormFire") }));
        EXPECT_TRUE(updateLog.text().startsWith(QStringLiteral("Running Auto Sub")));
        EXPECT_EQ(time.pending(), 0u) << "the wait ends";
    }

    TEST_F(NotificationPanelTest, RowsStartAsStoredAndOnlyALaterChangeSubscribes)
    {
        // With automatic subscription on, the stored AlertVBucks choice would be sent at setup,
        // and the check that building rows subscribes nothing could not tell the two apart.
        panel.performAutoSub = false;
        prefs->setInt(QStringLiteral("SUB_AlertVBucks"), 1);
        // The topics are there before the token, so setup finishes in the same call and no time
        // has to be advanced.
        panel.SetTopicsData(topicsFixture());
        gateway.InitFB();
        push.sendToken(QStringLiteral("token-1"));
        ASSERT_TRUE(panel.setupDone());
        TopicPrefabScript* vbucks = panel.highAlertTopics()->at(0);
        TopicPrefabScript* legendary = panel.highAlertTopics()->at(1);
        EXPECT_TRUE(vbucks->isOn());
        EXPECT_FALSE(legendary->isOn());
        EXPECT_TRUE(push.subscribed.isEmpty()) << "building rows subscribes nothing";

        vbucks->setOn(false);
        legendary->setOn(true);
        // Repeats the state the row already has. The exact lists below hold AlertLegendary once,
        // so a repeat neither subscribes nor writes a diagnostics entry.
        legendary->setOn(true);
        EXPECT_EQ(push.unsubscribed, QStringList { QStringLiteral("/topics/AlertVBucks") });
        EXPECT_EQ(push.subscribed, QStringList { QStringLiteral("/topics/AlertLegendary") });
        // The default of -1 tells a stored 0 from a key that is missing: switching off writes 0
        // and doesn't remove the choice.
        EXPECT_EQ(prefs->getInt(QStringLiteral("SUB_AlertVBucks"), -1), 0);
        EXPECT_TRUE(flag("SUB_AlertLegendary"));
        EXPECT_EQ(panel.debug()->entries(),
            (QStringList { QStringLiteral("FB Init done and messaging listeners active"),
                QStringLiteral("Unsubscribing to: AlertVBucks"), QStringLiteral("Subscribing to: AlertLegendary") }));
        EXPECT_TRUE(log.has(QStringLiteral("Un-Subscribing: AlertVBucks")));
    }

    TEST_F(NotificationPanelTest, ANewerTopicsFileAddsNoRowsButFeedsTheNextAutoSubscribe)
    {
        panel.SetTopicsData(topicsFixture());
        gateway.InitFB();
        push.sendToken(QStringLiteral("token-1"));
        NotificationTopics newer = topicsFixture();
        newer.stormTopics.push_back(
            { QStringLiteral("StormNew"), QStringLiteral("New storms"), QStringLiteral("Icon") });
        // Stored as if chosen earlier, since the new topic gets no row in this run that could be
        // switched on.
        prefs->setInt(QStringLiteral("SUB_StormNew"), 1);
        panel.SetTopicsData(newer);
        // A second token runs the automatic subscription again, now over the newer lists. The
        // sections are skipped because they already exist, so a topic can be subscribed without
        // having a row.
        push.sendToken(QStringLiteral("token-2"));
        EXPECT_EQ(panel.stormTopics()->count(), 1) << "the sections are built once per run";
        EXPECT_EQ(panel.llamaTopics()->count(), 2);
        EXPECT_TRUE(push.subscribed.contains(QStringLiteral("/topics/StormNew")));
    }

    TEST_F(NotificationPanelTest, TheShopToggleBeforeATokenIsCarriedOutOnceWhenTheTokenComes)
    {
        // Keeps the dependency check unanswered, so both taps fall into the time before the
        // services are ready.
        push.holdCheck = true;
        panel.SetTopicsData(topicsFixture());
        panel.ToggleBRItemShopSub();
        panel.ToggleBRItemShopSub();
        // Two taps before a token don't cancel each other out: the wish stays set and nothing is
        // toasted until it has been carried out.
        EXPECT_TRUE(panel.shopWanted());
        EXPECT_EQ(push.checks, 1) << "each tap retries the start-up; one check runs at a time";
        EXPECT_TRUE(device.toasts.isEmpty());

        push.answerCheck(ServiceStatus::Available);
        push.sendToken(QStringLiteral("token-1"));
        // The waiting wish is one flag and not a queue, so two taps lead to a single subscription
        // and a single toast.
        EXPECT_EQ(push.subscribed.count(QStringLiteral("/topics/ItemShopUpdated")), 1);
        EXPECT_EQ(device.toasts, QStringList { QStringLiteral("Notifications are now ON!") });
        EXPECT_TRUE(panel.shopSubscribed());
        EXPECT_FALSE(panel.shopWanted());

        // With a token present a tap acts at once and turns the current state round, here from on
        // to off.
        panel.ToggleBRItemShopSub();
        EXPECT_EQ(push.unsubscribed, QStringList { QStringLiteral("/topics/ItemShopUpdated") });
        EXPECT_EQ(device.toasts.last(), QStringLiteral("Notifications are now OFF!"));
        EXPECT_FALSE(panel.shopSubscribed());
    }

    TEST_F(NotificationPanelTest, TheShopOfferIsShownOncePerInstallAndNeverToASubscriber)
    {
        struct Case {
            int shown, subscribed;
            bool opens;
        };
        // Just the value 1 counts as set, for the shown mark as well as the subscription. A shown
        // value of 2 therefore still opens the offer, and opening it overwrites the 2 with 1.
        const Case cases[] = { { 0, 0, true }, { 1, 0, false }, { 0, 1, false }, { 2, 0, true } };
        for (const Case& c : cases) {
            prefs->setInt(QStringLiteral("NOTIF_SHOP_SHOWN"), c.shown);
            prefs->setInt(QStringLiteral("SUB_ItemShopUpdated"), c.subscribed);
            offer.close();
            panel.ShowShopDialog();
            EXPECT_EQ(offer.isOpen(), c.opens) << c.shown << "/" << c.subscribed;
            if (c.opens) {
                EXPECT_TRUE(flag("NOTIF_SHOP_SHOWN"));
                // Closed by hand so that isOpen() below can speak only for the second call.
                offer.close();
                panel.ShowShopDialog();
                EXPECT_FALSE(offer.isOpen()) << "a second offer in the same install";
            }
        }
    }

    TEST_F(NotificationPanelTest, TheOfferAnswersToggleTheShopTopicAndAreReported)
    {
        panel.SetTopicsData(topicsFixture());
        gateway.InitFB();
        push.sendToken(QStringLiteral("token-1"));
        panel.ShowShopDialog();
        ASSERT_TRUE(offer.isOpen());
        // Yes closes the offer and switches the shop topic on, going through the same stored key
        // as the toggle.
        panel.ShowDialogYes();
        EXPECT_FALSE(offer.isOpen());
        EXPECT_TRUE(flag("SUB_ItemShopUpdated"));
        // Called with the offer already closed; the answer is still reported, and the topic
        // switched on above has to stay on.
        panel.ShowDialogNo();
        ASSERT_EQ(analytics.count(QStringLiteral("ItemShopNotifDialog")), 2);
        EXPECT_EQ(analytics.events[0].value.toString(), QStringLiteral("yes"));
        EXPECT_EQ(analytics.events[1].value.toString(), QStringLiteral("no"));
        EXPECT_TRUE(flag("SUB_ItemShopUpdated")) << "no leaves the choice alone";
    }

    TEST_F(NotificationPanelTest, OnlyAMessageWithTextShowsAToastAndItsTextIsShownAsItStands)
    {
        gateway.InitFB();
        // No token and no topics have been given in this test, so showing messages doesn't depend
        // on setup. A title alone or an empty text gives no toast.
        push.sendMessage({ { QStringLiteral("title"), QStringLiteral("Storm") } });
        push.sendMessage({ { QStringLiteral("message"), QString() } });
        EXPECT_TRUE(device.toasts.isEmpty());
        // The toast gets the markup as plain characters, with no tags removed or escaped on the
        // way. Whatever displays it must not treat the text as rich text if it is to look as sent.
        push.sendMessage({ { QStringLiteral("message"), QStringLiteral("<b>Fire</b> storm <a href='x'>now</a>") } });
        EXPECT_EQ(device.toasts, QStringList { QStringLiteral("<b>Fire</b> storm <a href='x'>now</a>") });
        EXPECT_EQ(device.toastDurations, QList<int> { 4000 }) << "a push message stays 4 s";
    }

    TEST_F(NotificationPanelTest, TheDiagnosticsKeepTheLastTwentyEntries)
    {
        NotificationDebugScript* debug = panel.debug();
        // One more entry than is kept, so exactly the oldest falls out: after "entry 21" the list
        // starts at "entry 2". The text form ends each entry with a newline, the last one
        // included.
        for (int i = 1; i <= 21; ++i) {
            debug->log(QStringLiteral("entry %1").arg(i));
        }
        ASSERT_EQ(debug->entries().size(), 20);
        EXPECT_EQ(debug->entries().first(), QStringLiteral("entry 2"));
        EXPECT_EQ(debug->entries().last(), QStringLiteral("entry 21"));
        EXPECT_TRUE(debug->logText().startsWith(QStringLiteral("entry 2\nentry 3\n")));
        EXPECT_TRUE(debug->logText().endsWith(QStringLiteral("entry 21\n")));
    }

    TEST_F(NotificationPanelTest, AShortTokenShowsTheMissingTextAndNoTestTopic)
    {
        struct Case {
            QString token;
            bool valid;
        };
        // The limit lies between two and three characters: "ab" and an empty token count as
        // missing, "abc" is accepted.
        for (const Case& c :
            { Case { QStringLiteral("ab"), false }, Case { QString(), false }, Case { QStringLiteral("abc"), true } }) {
            // A new panel for each case keeps an earlier token from affecting the next result. It
            // isn't the gateway's listener, so the token is handed to it directly.
            NotificationPanelScript fresh { NotificationPanelScript::Deps {
                *prefs, time, device, push, gateway, permission, nullptr, nullptr, {} } };
            fresh.TokenReceived(c.token);
            EXPECT_EQ(fresh.debug()->infoText(),
                QString::fromLatin1(c.valid ? NotificationDebugScript::kTokenValid : NotificationDebugScript::kNoToken))
                << c.token.toStdString();
            // The test topic exists only after a usable token. Asserting here keeps the calls
            // below from going through a null pointer.
            ASSERT_EQ(fresh.debug()->testTopic() != nullptr, c.valid);
            if (c.valid) {
                EXPECT_EQ(fresh.debug()->testTopic()->topic(), QStringLiteral("DebugTopic"));
                EXPECT_EQ(fresh.debug()->testTopic()->title(), QStringLiteral("Debug/Test Topic"));
                fresh.debug()->testTopic()->setOn(true);
                EXPECT_TRUE(push.subscribed.contains(QStringLiteral("/topics/DebugTopic")));
            }
        }
    }

    TEST_F(NotificationPanelTest, ThePermissionIsAskedAtMostOncePerRun)
    {
        // Permission is still refused at the second call, yet the count stays at one, so the panel
        // remembers having asked and doesn't go by the answer.
        panel.subscribe(true, QStringLiteral("LlamaDaily"));
        panel.subscribe(true, QStringLiteral("StormFire"));
        EXPECT_EQ(permission.requests, 1);
        permission.allowed = true;
        // A new panel stands for a new run and hasn't asked yet. That the count stays at one is
        // therefore due to the permission being granted, not to the memory of an earlier request.
        NotificationPanelScript granted { NotificationPanelScript::Deps {
            *prefs, time, device, push, gateway, permission, nullptr, nullptr, {} } };
        granted.subscribe(true, QStringLiteral("LlamaDaily"));
        EXPECT_EQ(permission.requests, 1);
    }

    TEST_F(NotificationPanelTest, TheConnectButtonRetriesTheServices)
    {
        // The first check ends with a failure and is no longer running, so the refresh may start a
        // second one. While a check is still open, a retry would add none.
        push.status = ServiceStatus::Unavailable;
        gateway.InitFB();
        panel.refreshStatus();
        EXPECT_EQ(push.checks, 2);
        EXPECT_TRUE(log.has(QStringLiteral("Notification Panel Running Refresh of Status")));
        EXPECT_FALSE(panel.hasToken());
    }

} // namespace
} // namespace lantern::test
