// The apps-and-contacts page with the real HTTP client against the local content server on
// loopback: the newer served list replaces the shipped one, and the icons that only it names are
// downloaded into the private image folder, the forum's as a wide banner.
#include "app/links/ContactAppImgHandler.h"
#include "app/links/ContactAppsScript.h"
#include "app/links/SocialAppCard.h"
#include "app/links/SocialButton.h"
#include "platform/Clock.h"
#include "platform/QtHttpClient.h"
#include "platform/Scheduler.h"
#include "support/Spin.h"
#include "support/TestEnv.h"

#include <memory>

#ifdef LANTERN_HAS_CONTENT_SERVER
#include "ContentServer.h"

using namespace lantern;
using lantern::test::LanternTest;
using lantern::test::spinUntil;
namespace cs = lantern::contentserver;

// Runs the page and its icon handler against a server started anew for each test. The HTTP client,
// the icon handler and the page are held by pointer so that `TearDown` can choose the order in
// which they go.
class ContactAppsIntegrationTest : public LanternTest {
protected:
    void SetUp() override
    {
        // The server has to run before its base address can be read, and the settings get that
        // address before the app, the icon handler and the page are built on them.
        cs::ContentServerOptions options;
        options.contentRoot = LANTERN_CONTENT_DIR;
        server = std::make_unique<cs::ContentServer>(options);
        server->start();
        settings.setServerBase(QString::fromStdString(server->baseUrl()));
        realHttp = std::make_unique<QtHttpClient>(10000, 1024 * 1024);
        makeApp();
        icons = std::make_unique<ContactAppImgHandler>(*realHttp, *files, settings);
        page = std::make_unique<ContactAppsScript>(*realHttp, scheduler, device, firebase, settings, *icons);
    }

    void TearDown() override
    {
        // Goes from user to used: the page refers to the icon handler and the client, and the
        // handler refers to the client. The server stops last, once no client is left.
        page.reset();
        icons.reset();
        realHttp.reset();
        server->stop();
    }

    QtScheduler scheduler;
    std::unique_ptr<cs::ContentServer> server;
    std::unique_ptr<QtHttpClient> realHttp;
    std::unique_ptr<ContactAppImgHandler> icons;
    std::unique_ptr<ContactAppsScript> page;
};

TEST_F(ContactAppsIntegrationTest, ThePageRefreshesFromTheServerAndFetchesTheNewIcons)
{
    icons->start();
    page->start();
    page->Show();
    // Checked before the event loop is spun, so this is still the shipped list.
    ASSERT_EQ(page->listVersion(), 1);
    // Waits for the new version and for the end of the refresh, so that the checks below do not
    // see a refresh under way.
    ASSERT_TRUE(spinUntil([this] { return page->listVersion() == 2 && !page->refreshing(); }));
    EXPECT_FALSE(page->refreshFailed());

    QStringList cards;
    for (const SocialAppCard* card : page->cards()) {
        cards << card->iconName();
    }
    EXPECT_TRUE(cards.contains(QStringLiteral("skarveld-atlas")));
    EXPECT_TRUE(cards.contains(QStringLiteral("harbour-knots"))) << "an Android-only app shows on the desktop";
    EXPECT_FALSE(cards.contains(QStringLiteral("tidewatch"))) << "an iOS-only app does not";

    // The icons arrive after the list, so their files need a wait of their own.
    ASSERT_TRUE(spinUntil([this] {
        return files->exists(QStringLiteral("images/forum.png"))
            && files->exists(QStringLiteral("images/skarveld-atlas.png"));
    }));
    const auto forum = std::find_if(page->buttons().begin(), page->buttons().end(),
        [](const SocialButton* b) { return b->iconName() == QLatin1String("forum"); });
    ASSERT_NE(forum, page->buttons().end());
    // The file being on disk does not yet show that the button has taken its new width, so that is
    // waited for as well.
    ASSERT_TRUE(spinUntil([&] { return (*forum)->width() == 600; }));
    // Checked last, after the other icons have had time to arrive; right after `Show` the file's
    // absence would prove little.
    EXPECT_FALSE(files->exists(QStringLiteral("images/chat.png"))) << "shipped icons are not downloaded";
}

#endif
