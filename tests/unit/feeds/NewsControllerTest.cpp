// The news panel: when it fetches, how it fills its lists, the "new" badges, taps, and documents
// that fail.
#include "feeds/NewsControllerScript.h"
#include "feeds/VideosPanelScript.h"
#include "images/ImageCache.h"
#include "images/PictureRegistry.h"
#include "services/FirebaseControl.h"
#include "support/TestEnv.h"

#include <QBuffer>

namespace lantern::test {
namespace {

    const QString kNewsUrl = QStringLiteral("http://content.test/app-data/prod/news.json");

    // The panels are declared before the scripts that get their addresses, so they exist first and
    // are destroyed last. The controller returned by makeNews points into these members too and
    // must not outlive the test object.
    class NewsControllerTest : public LanternTest {
    protected:
        NewsControllerTest() { gateway.setReady(true); }

        // Device and watch address are filled in here for every caller, overwriting what was
        // passed. A test that needs pictures passes only the cache and the registry.
        std::unique_ptr<NewsControllerScript> makeNews(VideoCellServices cells = {})
        {
            cells.device = &device;
            cells.watchBaseUrl = QStringLiteral("https://videos.test/");
            return std::make_unique<NewsControllerScript>(NewsControllerScript::Deps {
                http, time, *prefs, device, gateway, kNewsUrl, cells, &newsPanel, &videos });
        }

        FirebaseControl gateway { &analytics };
        Panel newsPanel { QStringLiteral("NewsPanel"), nullptr };
        Panel videosPanel { QStringLiteral("VideosPanel"), nullptr };
        VideosPanelScript videos { *prefs, {}, &videosPanel };
    };

    TEST_F(NewsControllerTest, AStartFetchFillsTheListsByTypeAndCountsWhatItShows)
    {
        http.respond(kNewsUrl, fixture(QStringLiteral("news/news.json")));
        auto news = makeNews();
        news->start();
        ASSERT_EQ(http.count(kNewsUrl), 1);
        // The request carries a time stamp as its query, yet count() is asked with the bare
        // address and still finds it. The stamp must be positive, so an unset clock would show up
        // here.
        EXPECT_TRUE(http.requests()[0].url.startsWith(kNewsUrl + QStringLiteral("?t=")));
        EXPECT_GT(stampOf(http.requests()[0].url), 0);
        // Types are compared with their case: an article typed "announcement" lands in no list and
        // is not counted. That leaves 2 + 2 + 1 = 5 articles, and with 5 videos the status says
        // 10.
        EXPECT_EQ(news->announcements()->count(), 2) << "\"announcement\" is not \"Announcement\"";
        EXPECT_EQ(news->forums()->count(), 2);
        EXPECT_EQ(news->insider()->count(), 1);
        // 5 articles of the listed types and 5 videos; the livestream is skipped.
        EXPECT_EQ(news->statusText(), QStringLiteral("Found 10 news."));
        EXPECT_TRUE(log.has(QStringLiteral("News: 10")));
        EXPECT_TRUE(news->hasNews());
        EXPECT_FALSE(news->loading());
        EXPECT_EQ(news->forums()->at(0)->rowHeight(), 170) << "a row without a message is short";
        EXPECT_FALSE(news->forums()->at(0)->hasMessage());
        EXPECT_GT(news->forums()->at(1)->rowHeight(), 170);
        // Two short rows would fill 170 + 170, and the second row is taller because it has a
        // message, so the content must exceed that sum.
        EXPECT_GT(news->forums()->contentHeight(), 170 + 170);
    }

    TEST_F(NewsControllerTest, FiveVideosMakeRowsOfTwoTwoAndOne)
    {
        http.respond(kNewsUrl, fixture(QStringLiteral("news/news.json")));
        auto news = makeNews();
        news->start();
        VideoGridModel* grid = news->videos();
        ASSERT_EQ(grid->count(), 3);
        EXPECT_EQ(grid->cellsInRow(0), 2);
        EXPECT_EQ(grid->cellsInRow(1), 2);
        EXPECT_EQ(grid->cellsInRow(2), 1);
        const QModelIndex last = grid->index(2);
        // Five cells in pairs fill rows 0 and 1, and row 2 holds only a left cell. Its right role
        // must give a null object, while cell(4) counts cells across rows and so finds that same
        // left cell.
        EXPECT_NE(grid->data(last, VideoGridModel::LeftRole).value<QObject*>(), nullptr);
        EXPECT_EQ(grid->data(last, VideoGridModel::RightRole).value<QObject*>(), nullptr);
        EXPECT_EQ(grid->cell(4)->title(), QStringLiteral("Video 5"));
    }

    TEST_F(NewsControllerTest, TheBadgesShowOncePerNewDocumentAndOnlyAfterAStartFetch)
    {
        http.respond(kNewsUrl, fixture(QStringLiteral("news/news.json")));
        auto first = makeNews();
        first->start();
        // The start fetch compares the document's date with LAST_NEWS_UPDATED, shows the badge
        // when they differ and stores the date. That stored value is what keeps the badge off for
        // the second controller below.
        EXPECT_TRUE(first->newBadge());
        EXPECT_EQ(prefs->getString(QStringLiteral("LAST_NEWS_UPDATED")), QStringLiteral("2026-12-20T10:00:00Z"));
        first->openAndLoad();
        EXPECT_FALSE(first->newBadge()) << "opening hides the badges";

        auto second = makeNews(); // the next start of the app, same document
        second->start();
        EXPECT_FALSE(second->newBadge());

        // Only the date changes, so a badge could come from nothing else. The third controller
        // still shows none, because UpdateNews(false) skips the comparison, and the stored date
        // stays at the 20th so that a later start fetch can still notice the change.
        QByteArray newer = fixture(QStringLiteral("news/news.json"));
        newer.replace("2026-12-20T10:00:00Z", "2026-12-21T10:00:00Z");
        http.respond(kNewsUrl, newer);
        auto third = makeNews();
        third->UpdateNews(false); // not at start: the mark is not read or written
        EXPECT_FALSE(third->newBadge());
        EXPECT_EQ(prefs->getString(QStringLiteral("LAST_NEWS_UPDATED")), QStringLiteral("2026-12-20T10:00:00Z"));
    }

    TEST_F(NewsControllerTest, WithAutomaticNewsOffNothingIsFetchedUntilTheFirstOpening)
    {
        prefs->setInt(QStringLiteral("AUTO_NEWS"), 0);
        http.respond(kNewsUrl, fixture(QStringLiteral("news/news.json")));
        auto news = makeNews();
        news->start();
        EXPECT_EQ(http.count(kNewsUrl), 0);
        // With the start fetch switched off, opening finds nothing shown and fetches by itself.
        // Such a fetch does not count as one at start, so the badge stays off even though no date
        // was ever stored.
        news->openAndLoad();
        EXPECT_EQ(http.count(kNewsUrl), 1);
        EXPECT_TRUE(newsPanel.isOpen());
        EXPECT_FALSE(news->newBadge());
        news->openAndLoad();
        EXPECT_EQ(http.count(kNewsUrl), 1) << "a shown document is not fetched again by opening";
    }

    TEST_F(NewsControllerTest, OpeningWhileTheStartFetchRunsStartsNoSecondFetch)
    {
        // A hanging address keeps the request pending until release(), which gives the test a
        // moment in which loading() is true.
        http.hang(kNewsUrl);
        auto news = makeNews();
        news->start();
        EXPECT_TRUE(news->loading());
        EXPECT_EQ(news->statusText(), QStringLiteral("Fetching news..."));
        // Opening hides the badges and sees a fetch already running, so it adds none. The pending
        // fetch is still the one made at start, and it sets the badge when its answer comes, after
        // the opening.
        news->openAndLoad();
        EXPECT_EQ(http.count(kNewsUrl), 1);
        http.release(kNewsUrl, HttpResponse { fixture(QStringLiteral("news/news.json")), {}, 200 });
        EXPECT_FALSE(news->loading());
        EXPECT_TRUE(news->newBadge()) << "the start fetch still sets the badges";
    }

    TEST_F(NewsControllerTest, AFailedFetchOrABrokenDocumentShowsWhyAndKeepsWhatWasShown)
    {
        http.fail(kNewsUrl, QStringLiteral("Host not found"), QByteArrayLiteral("<html>down</html>"), 0);
        auto news = makeNews();
        news->start();
        // The status joins the transport error and the response body with a bar, so a server's own
        // explanation is visible as well.
        EXPECT_EQ(news->statusText(), QStringLiteral("ERROR: Host not found | <html>down</html>"));
        EXPECT_FALSE(news->hasNews());
        EXPECT_FALSE(news->loading());

        http.respond(kNewsUrl, fixture(QStringLiteral("news/news.json")));
        news->openAndLoad();
        ASSERT_EQ(news->announcements()->count(), 2) << "a failed fetch leaves the next opening to fetch";

        // Three ways to break: JSON cut off in the middle, text that is not JSON, and valid JSON
        // whose top level is an array instead of an object. Each must be refused before the lists
        // are touched, so the two announcements and five videos stay.
        for (const QByteArray& broken : { QByteArrayLiteral("{\"news\": [ {\"title\": "),
                 QByteArrayLiteral("<html></html>"), QByteArrayLiteral("[]") }) {
            http.respond(kNewsUrl, broken);
            // Called directly, because opening the panel would not fetch again once a document is
            // shown.
            news->UpdateNews(false);
            EXPECT_TRUE(news->statusText().startsWith(QStringLiteral("ERROR: "))) << broken.toStdString();
            EXPECT_EQ(news->announcements()->count(), 2) << broken.toStdString();
            EXPECT_EQ(news->videos()->cellCount(), 5);
            EXPECT_FALSE(news->loading());
        }
    }

    TEST_F(NewsControllerTest, TappingAnArticleReportsItAndOpensItsAddress)
    {
        struct Case {
            QString type, url, opened;
        };
        // Only SkarveldInsider addresses get the source parameter. It is joined with "?" when the
        // address has no query yet and with "&" when it has one, as in "a?page=2", so that the
        // existing parameter survives.
        const Case cases[] = {
            { QStringLiteral("SkarveldInsider"), QStringLiteral("https://insider.test/a"),
                QStringLiteral("https://insider.test/a?utm_source=LanternForSkarveld") },
            { QStringLiteral("SkarveldInsider"), QStringLiteral("https://insider.test/a?page=2"),
                QStringLiteral("https://insider.test/a?page=2&utm_source=LanternForSkarveld") },
            { QStringLiteral("Forums"), QStringLiteral("https://forum.test/t/1"),
                QStringLiteral("https://forum.test/t/1") },
            { QStringLiteral("Announcement"), QStringLiteral("https://news.test/a"),
                QStringLiteral("https://news.test/a") },
        };
        for (const Case& c : cases) {
            NewsPrefabScript row(gateway, device);
            row.init(NewsArticle { QStringLiteral("T"), {}, {}, c.url, c.type, {} });
            row.clicked();
            EXPECT_EQ(device.openedUrls.last(), c.opened);
            EXPECT_EQ(analytics.events.last().event, QStringLiteral("ViewNews"));
            EXPECT_EQ(analytics.events.last().value.toString(), c.type);
        }
    }

    TEST_F(NewsControllerTest, TheCuratedListsGoToTheVideoPanel)
    {
        http.respond(kNewsUrl, fixture(QStringLiteral("news/news.json")));
        auto news = makeNews();
        news->start();
        EXPECT_TRUE(videos.brButtonVisible());
        EXPECT_TRUE(videos.stwButtonVisible());
        // The buttons are visible already, but the list is built only by this call. It holds the
        // three curated videos starting with v10, not the five from the news grid.
        videos.ShowBRVideos();
        EXPECT_EQ(videos.videos()->cellCount(), 3);
        EXPECT_EQ(videos.videos()->cell(0)->videoId(), QStringLiteral("v10"));
    }

    TEST_F(NewsControllerTest, ThumbnailsLoadOncePerCellWhileThePanelIsOpen)
    {
        // Registry and cache are declared before the controller, so they outlive the cells that
        // hold pointers to them.
        PictureRegistry registry(files->root());
        ImageCache cache(http, *files, time, *prefs, settings);
        prefs->setInt(QString::fromLatin1(ImageCache::kFirstPurgeKey), 0);
        // The cache advances only when Update() is called, so it is tied to the frame signal here
        // and time.frames(20) then gives it twenty steps. Without this connection no picture would
        // finish.
        QObject::connect(&time, &Scheduler::frame, &cache, [&cache](double) { cache.Update(); });
        // A real PNG encoded in memory, so that the picture can be decoded after the download.
        QImage png(4, 4, QImage::Format_ARGB32);
        png.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        png.save(&buffer, "PNG");
        const auto thumb = [](int i) { return QStringLiteral("http://cdn.test/news/thumb-v%1.png").arg(i); };
        for (int i = 1; i <= 5; ++i) {
            http.respond(thumb(i), bytes);
        }
        prefs->setInt(QStringLiteral("AUTO_NEWS"), 0);
        auto news = makeNews(VideoCellServices { &cache, &registry, nullptr, {} });

        // The document comes while the panel is open: its cells load their pictures at once.
        http.hang(kNewsUrl);
        // Opening starts the fetch, as automatic news is off, and the panel is already open when
        // the answer is released. That order is what makes the new cells ask for their pictures
        // straight away.
        news->openAndLoad();
        http.release(kNewsUrl, HttpResponse { fixture(QStringLiteral("news/news.json")), {}, 200 });
        ASSERT_EQ(news->videos()->cellCount(), 5);
        time.frames(20);
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(http.count(thumb(i)), 1) << i;
        }
        EXPECT_FALSE(news->videos()->cell(0)->thumbnail()->source().isEmpty());
        EXPECT_TRUE(log.has(QStringLiteral("DL Complete: http://cdn.test/news/thumb-v1.png")));
        news->openAndLoad();
        time.frames(20);
        EXPECT_EQ(http.count(thumb(1)), 1) << "once per cell";

        // A document that comes while the panel is closed waits for the next opening.
        newsPanel.close();
        news->UpdateNews(false);
        http.release(kNewsUrl, HttpResponse { fixture(QStringLiteral("news/news.json")), {}, 200 });
        time.frames(20);
        // The second document brings cells that have not asked for a picture yet, although the
        // first cell of the earlier document had. Opening then makes them ask, and the count stays
        // at 1 because the file cache answers.
        EXPECT_FALSE(news->videos()->cell(0)->thumbRequested());
        EXPECT_EQ(http.count(thumb(1)), 1);
        news->openAndLoad();
        time.frames(20);
        EXPECT_EQ(http.count(thumb(1)), 1) << "the second fetch's picture comes from the file cache";
        EXPECT_TRUE(news->videos()->cell(0)->thumbRequested());
    }

    TEST_F(NewsControllerTest, AVideoTapOpensItsWatchPageWithTheIdEscaped)
    {
        // An unescaped "&" would begin another parameter and "#" would cut the id off as a
        // fragment, so they become %26 and %23, and "=" becomes %3D.
        YoutubeNewsPrefabScript cell(
            VideoCellServices { nullptr, nullptr, &device, QStringLiteral("https://videos.test/") });
        cell.init(NewsYoutube { QStringLiteral("T"), {}, QStringLiteral("ab&c=d#e"), {} });
        cell.Clicked();
        EXPECT_EQ(device.openedUrls.last(), QStringLiteral("https://videos.test/watch?v=ab%26c%3Dd%23e"));
    }

} // namespace
} // namespace lantern::test
