// Addresses that downloaded documents name on the maker's hosts follow the settings' roots when
// they have been moved (--server), and only those addresses do.
#include "platform/RootRewritingHttpClient.h"

#include "platform/Settings.h"
#include "support/ScriptedHttp.h"
#include "support/TestEnv.h"

using namespace lantern;
using lantern::test::LanternTest;

class RootRewritingHttpClientTest : public LanternTest {
protected:
    /// The address the network saw for a GET of `url` through `client`.
    QString sentFor(RootRewritingHttpClient& client, const QString& url)
    {
        http.clearRequests();
        http.respond(client.rewrite(url), QByteArrayLiteral("ok"));
        auto task = client.get(url);
        return http.requests().isEmpty() ? QString() : http.requests().last().url;
    }
};

TEST_F(RootRewritingHttpClientTest, UnderAServerBaseTheDefaultHostsGoToTheLocalServer)
{
    Settings moved;
    moved.setServerBase(QStringLiteral("http://127.0.0.1:8080"));
    RootRewritingHttpClient client(http, moved.movedRoots());
    const struct {
        const char* asked;
        const char* sent;
    } cases[] = {
        // Pictures on the picture host, pages on the content and web hosts.
        { "https://cdn.skarveld.example/heroes/ilse.png", "http://127.0.0.1:8080/cdn/heroes/ilse.png" },
        { "https://content.skarveld.example/app-data/prod/news.json", "http://127.0.0.1:8080/app-data/prod/news.json" },
        { "https://storage.skarveld.example/cosmetics/icons/a.png?v=2",
            "http://127.0.0.1:8080/cosmetics/icons/a.png?v=2" },
        { "https://shop-provider.example/shop/img/b.png", "http://127.0.0.1:8080/shop/img/b.png" },
        // Scheme and host compare without regard to case.
        { "HTTPS://CDN.Skarveld.example/a.png", "http://127.0.0.1:8080/cdn/a.png" },
        // Addresses already on the local server, other hosts and look-alike hosts stay.
        { "http://127.0.0.1:8080/cdn/a.png", "http://127.0.0.1:8080/cdn/a.png" },
        { "https://pictures.elsewhere.test/a.png", "https://pictures.elsewhere.test/a.png" },
        { "https://cdn.skarveld.example.elsewhere.test/a.png", "https://cdn.skarveld.example.elsewhere.test/a.png" },
        { "http://cdn.skarveld.example/a.png", "http://cdn.skarveld.example/a.png" },
        { "", "" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sentFor(client, QString::fromLatin1(c.asked)), QString::fromLatin1(c.sent)) << c.asked;
    }

    // A POST follows the same move, with its body unchanged.
    http.clearRequests();
    auto task = client.post(QStringLiteral("https://api.skarveld.example/api/track"), QByteArrayLiteral("{}"));
    ASSERT_EQ(http.requests().size(), 1);
    EXPECT_EQ(http.requests().first().url, QStringLiteral("http://127.0.0.1:8080/api/track"));
    EXPECT_EQ(http.requests().first().body, QByteArrayLiteral("{}"));

    // A stream (the push service's) is opened on the moved address too, not refused.
    const auto stream = client.openStream(QStringLiteral("https://content.skarveld.example/push/topic/json"));
    ASSERT_NE(http.lastStream(), nullptr);
    EXPECT_EQ(http.lastStream()->url, QStringLiteral("http://127.0.0.1:8080/push/topic/json"));
}

TEST_F(RootRewritingHttpClientTest, WithTheDefaultRootsOrOneMovedRootOnlyThatRootMoves)
{
    Settings defaults;
    EXPECT_TRUE(defaults.movedRoots().isEmpty());
    RootRewritingHttpClient unchanged(http, defaults.movedRoots());
    EXPECT_EQ(sentFor(unchanged, QStringLiteral("https://cdn.skarveld.example/a.png")),
        QStringLiteral("https://cdn.skarveld.example/a.png"));

    // A settings file that moves the picture host alone.
    Settings one;
    one.set(QStringLiteral("cdnRoot"), QStringLiteral("https://pictures.mirror.test/"));
    const auto moves = one.movedRoots();
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves.first(),
        qMakePair(QStringLiteral("https://cdn.skarveld.example/"), QStringLiteral("https://pictures.mirror.test/")));
    RootRewritingHttpClient client(http, moves);
    EXPECT_EQ(sentFor(client, QStringLiteral("https://cdn.skarveld.example/a.png")),
        QStringLiteral("https://pictures.mirror.test/a.png"));
    EXPECT_EQ(sentFor(client, QStringLiteral("https://content.skarveld.example/a.json")),
        QStringLiteral("https://content.skarveld.example/a.json"));
}
