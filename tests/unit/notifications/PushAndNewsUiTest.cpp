// The notifications, offer, news and video views in the real QML offscreen, filled: a token
// builds the sections and a tap on a switch subscribes its topic, a push message shows as a plain
// toast, the offer dialog's answer is reported, and the news tabs and video grid show their
// lists. Any QML warning fails the test.
#include "app/LoadingScript.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "feeds/NewsControllerScript.h"
#include "feeds/VideosPanelScript.h"
#include "root/Ui.h"
#include "root/Wiring.h"
#include "services/notifications/NotificationPanelScript.h"
#include "support/QuickAppTest.h"
#include "support/Spin.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace lantern::test {
namespace {

    // The setting and the canned answer both use this address, so the fetch made at start finds
    // the fixture. If the two differed, the news lists would stay empty and the hasNews() check
    // would fail.
    const QString kNewsUrl = QStringLiteral("https://news.test/news.json");

    class PushAndNewsUiTest : public QuickAppTest {
    protected:
        // The setting, the scripted answer and the launch count have to be in place before the app
        // is built and the UI starts, because the start itself reads them. Setting them after
        // startUi() would be too late for the first fetch.
        void SetUp() override
        {
            settings.set(QStringLiteral("newsUrl"), kNewsUrl);
            http.respond(kNewsUrl, fixture(QStringLiteral("news/news.json")));
            // A later start: the very first one opens the welcome dialog over everything.
            prefs->setInt(QStringLiteral("RATE_LAUNCHES"), 1);
            makeApp();
            // The struct is a const local, yet the addresses of its members go into non-const
            // pointers that outlive it. That works because those members are references to objects
            // living elsewhere, and a member held by value would not compile here.
            const Wired wired = wireAll(*app);
            notifications = &wired.notifications.panel;
            news = &wired.feeds.news;
            videos = &wired.feeds.videos;
            startUi();
        }

        // Returns the first registry entry whose name matches exactly, or nullptr when there is
        // none. The pointer is borrowed from the registry.
        [[nodiscard]] Panel* panelOf(const char* name) const
        {
            for (const auto& entry : app->shell().registry().entries()) {
                if (entry.name == QLatin1String(name)) {
                    return entry.panel;
                }
            }
            return nullptr;
        }
        /// Opens a registered panel and waits until it rests fully open.
        void open(const char* name)
        {
            Panel* panel = panelOf(name);
            // A failed ASSERT leaves this helper but not the test that called it, so the name is
            // printed to show which panel was meant.
            ASSERT_NE(panel, nullptr) << name;
            ASSERT_TRUE(app->shell().registry().openByName(QString::fromLatin1(name)));
            ASSERT_TRUE(spinUntil([&] { return panel->isOpen(); })) << name;
        }
        [[nodiscard]] QQuickItem* shown(const char* name) const { return probe.shown(QString::fromLatin1(name)); }
        // A missing item reads as an empty string, so this can be polled inside spinUntil() before
        // the item exists.
        [[nodiscard]] QString textOf(const char* name) const
        {
            QQuickItem* item = shown(name);
            return item ? item->property("text").toString() : QString();
        }

        NotificationPanelScript* notifications = nullptr;
        NewsControllerScript* news = nullptr;
        VideosPanelScript* videos = nullptr;
    };

    TEST_F(PushAndNewsUiTest, ATokenBuildsTheSectionsATapSubscribesAndAMessageShowsAsPlainText)
    {
        open("notifications");
        ASSERT_TRUE(spinUntil([&] { return shown("connectButton") != nullptr; })) << "no token yet: Connect shows";
        // Laid out at the next polish: the row's text gets its width then.
        EXPECT_TRUE(spinUntil([&] { return textOf("tokenStateText").startsWith(QStringLiteral("Not connected")); }));

        push.sendToken(QStringLiteral("install-token-1"));
        // The setup is awaited while the second callback moves the test clock forward, since
        // nothing else in this test advances it.
        ASSERT_TRUE(spinUntil([&] { return notifications->setupDone(); }, [&] { time.advance(100); }));
        ASSERT_TRUE(spinUntil([&] { return shown("topicSwitch_LlamaDaily") != nullptr; }));
        EXPECT_EQ(shown("connectButton"), nullptr);
        EXPECT_TRUE(spinUntil([&] { return textOf("tokenStateText").startsWith(QStringLiteral("Connected")); }));
        EXPECT_TRUE(spinUntil([&] { return shown("testTopicRow") != nullptr; }))
            << "a usable token sets up the test topic";

        // One tap has to reach three places: the push service gets the topic with its "/topics/"
        // prefix, the preferences get the same name behind "SUB_", and the switch itself stays
        // checked.
        ASSERT_TRUE(probe.tap(shown("topicSwitch_LlamaDaily")));
        ASSERT_TRUE(spinUntil([&] { return push.subscribed.contains(QStringLiteral("/topics/LlamaDaily")); }));
        EXPECT_TRUE(prefs->isFlagSet(QStringLiteral("SUB_LlamaDaily")));
        EXPECT_TRUE(shown("topicSwitch_LlamaDaily")->property("checked").toBool());

        // The markup is deliberate. The text property returns the raw string even when an item
        // renders rich text, so comparing the text is not enough, and the format is checked as
        // well.
        push.sendMessage({ { QStringLiteral("message"), QStringLiteral("<b>Fire</b> storm <img src='x'>") } });
        ASSERT_TRUE(spinUntil([&] { return shown("toastText") != nullptr; }));
        EXPECT_EQ(textOf("toastText"), QStringLiteral("<b>Fire</b> storm <img src='x'>"));
        EXPECT_EQ(shown("toastText")->property("textFormat").toInt(), int(Qt::PlainText));
    }

    TEST_F(PushAndNewsUiTest, TheOfferDialogReportsTheAnswerAndCloses)
    {
        Panel* offer = panelOf("notifshop");
        ASSERT_NE(offer, nullptr);
        notifications->ShowShopDialog();
        // An open panel alone is not enough for the tap that follows: the button must also be
        // shown, or there would be no item to hit.
        ASSERT_TRUE(spinUntil([&] { return offer->isOpen() && shown("offerNo") != nullptr; }));
        ASSERT_TRUE(probe.tap(shown("offerNo")));
        // Both halves are needed, because a panel also rests when it is fully open, and one that
        // is heading back may still be moving.
        ASSERT_TRUE(spinUntil([&] { return offer->atRest() && !offer->forward(); }));
        // This must stay an ASSERT: last() on the next line needs a list that is not empty.
        ASSERT_EQ(analytics.count(QStringLiteral("ItemShopNotifDialog")), 1);
        EXPECT_EQ(analytics.events.last().value.toString(), QStringLiteral("no"));
    }

    TEST_F(PushAndNewsUiTest, TheNewsTabsAndBothVideoListsShowTheirRows)
    {
        ASSERT_TRUE(news->hasNews()) << "the start fetch filled the lists";
        open("news");
        ASSERT_TRUE(spinUntil([&] { return shown("newsTabs") != nullptr; }));
        EXPECT_TRUE(spinUntil([&] { return textOf("statusMessage") == QLatin1String("Found 10 news."); }));
        EXPECT_TRUE(spinUntil([&] { return textOf("statusAge").startsWith(QStringLiteral("Updated ")); }));
        ASSERT_TRUE(probe.tap(shown("newsTabs"), 0.875));
        ASSERT_TRUE(spinUntil([&] { return shown("videoThumb") != nullptr; })) << "the video tab shows its cells";
        QTest::keyClick(window, Qt::Key_Escape);
        // The news panel has to be gone before the loop starts. Its video tab and the video panel
        // both use the item name "videoThumb", so a leftover cell could satisfy the wait below.
        ASSERT_TRUE(spinUntil([&] { return !panelOf("news")->forward() && panelOf("news")->atRest(); }));

        for (const char* list : { "stw", "br" }) {
            SCOPED_TRACE(list);
            if (QLatin1String(list) == QLatin1String("stw")) {
                videos->ShowSTWVideos();
            } else {
                videos->ShowBRVideos();
            }
            ASSERT_TRUE(spinUntil([&] { return panelOf("videos")->isOpen() && shown("videoThumb") != nullptr; }));
            // The two lists differ in length, 2 cells against 3, so the second pass also proves
            // that the same panel swapped its content.
            EXPECT_EQ(videos->videos()->cellCount(), QLatin1String(list) == QLatin1String("stw") ? 2 : 3);
            QTest::keyClick(window, Qt::Key_Escape);
            // Waiting for the close keeps the next pass honest: otherwise isOpen() could still be
            // true from the list before.
            ASSERT_TRUE(spinUntil([&] { return !panelOf("videos")->forward() && panelOf("videos")->atRest(); }));
        }
    }

} // namespace
} // namespace lantern::test
