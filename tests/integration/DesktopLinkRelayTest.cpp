// Deep links between two launches of the desktop app over a real local socket, and which
// command-line links count as ours.
#include "platform/DesktopLinkRelay.h"

#include "support/Spin.h"
#include "support/TestEnv.h"

#include <QLocalSocket>
#include <thread>

using namespace lantern;
using lantern::test::LanternTest;
using lantern::test::spinUntil;

class DesktopLinkRelayTest : public LanternTest {
protected:
    // Derived from the test's own directory, so the socket is not shared with an app running on
    // another directory. The base class is built first, so dir is ready here.
    QString name = DesktopLinkRelay::socketNameFor(dir.path());
};

TEST_F(DesktopLinkRelayTest, ALaterLaunchHandsItsLinkToTheRunningApp)
{
    DesktopLinkRelay running(name);
    ASSERT_TRUE(running.listen());
    DesktopLinkRelay second(name);
    EXPECT_FALSE(second.listen()) << "only one app receives the links of a private directory";

    QStringList links;
    QObject::connect(&running, &DesktopLinkRelay::linkReceived, [&links](const QString& l) { links << l; });
    // The sending launch blocks on its socket, so it runs beside this loop as a second process would.
    bool sent = false;
    std::thread launch(
        [&] { sent = DesktopLinkRelay::sendToRunning(name, QStringLiteral("skarveld-lantern://web.test/web/shop")); });
    ASSERT_TRUE(spinUntil([&] { return !links.isEmpty(); }, 5000));
    // The thread writes sent, so it is read only after the join, which makes a plain bool enough.
    launch.join();
    EXPECT_TRUE(sent);
    // The app's own scheme arrives rewritten to https, and comparing the whole list also shows
    // that the link came exactly once.
    EXPECT_EQ(links, QStringList { QStringLiteral("https://web.test/web/shop") });
}

TEST_F(DesktopLinkRelayTest, NothingAnswersWhenNoAppRuns)
{
    EXPECT_FALSE(DesktopLinkRelay::sendToRunning(name, QStringLiteral("https://web.test/web/shop"), 200));
}

TEST_F(DesktopLinkRelayTest, OnlyWebLinksAndTheAppsOwnSchemeCount)
{
    // An empty normalised value means that the link is refused.
    struct Case {
        QString link, normalised;
    };
    // The fourth and fifth cases fail on their scheme. The sixth has the app's scheme but no host
    // after it. The seventh has an accepted scheme and host but is 17 + 5000 = 5017 characters
    // long, so length alone can refuse a link.
    const Case cases[] = {
        { QStringLiteral("skarveld-lantern://web.test/web/shop"), QStringLiteral("https://web.test/web/shop") },
        { QStringLiteral("https://web.test/web/shop"), QStringLiteral("https://web.test/web/shop") },
        { QStringLiteral("file:///etc/passwd"), {} },
        { QStringLiteral("javascript:alert(1)"), {} },
        { QStringLiteral("skarveld-lantern:shop"), {} },
        { QStringLiteral("https://web.test/") + QString(5000, QLatin1Char('a')), {} },
        { QString(), {} },
    };
    for (const Case& c : cases) {
        // The message holds at most 60 characters of the link, which keeps the long case readable.
        EXPECT_EQ(DesktopLinkRelay::normalise(c.link), c.normalised) << c.link.left(60).toStdString();
    }
}
