/*
 * Exercises the picture cache against a scripted network, a private file folder and a clock moved
 * frame by frame. Requests wait in three queues: file cache only, cached download and uncached
 * download. A frame drops entries nobody wants and starts at most one other, and the requester
 * hears of the picture or the error. Background icons bypass the queues and live in a folder of
 * their own. Tests queue first, then advance frames, and release hanging downloads by hand to see
 * what happens in between.
 */
#include "images/ImageCache.h"

#include "images/SpriteResolver.h"
#include "support/TestEnv.h"
#include "unit/images/ImageTestSupport.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

using namespace lantern;
using namespace lantern::test;

namespace {

// The three addresses end in different file names, so they do not share a cache file: pic.png is
// kept as images/pic.png.
const QString kPic = QStringLiteral("https://cdn.skarveld.example/pictures/pic.png");
const QString kOther = QStringLiteral("https://cdn.skarveld.example/pictures/other.png");
const QString kThird = QStringLiteral("https://cdn.skarveld.example/pictures/third.png");
// The requester gets this fixed text whatever the cause; the cause itself goes to the log.
const QString kFailed = QStringLiteral("Failed to download file.");

} // namespace

class ImageCacheTest : public LanternTest {
protected:
    // Holds for names that need no escaping. A name with slashes is requested in encoded form.
    [[nodiscard]] QString iconUrl(const QString& name) const
    {
        return settings.get(QStringLiteral("iconBaseUrl")) + name + QStringLiteral(".png");
    }
    /// Every file below the private folder, relative to it.
    [[nodiscard]] QStringList privateFiles() const
    {
        // Hidden files are included, so a file name that starts with a dot cannot escape the
        // count.
        QStringList out;
        QDirIterator it(files->root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // Cuts off the root and the slash after it, which leaves for example "images/pic.png".
            out << it.next().mid(files->root().size() + 1);
        }
        return out;
    }

    // Another name for the same scripted network: answers are set through gate and requests
    // counted through http. It has to stand before the cache, whose initialiser uses it.
    ScriptedHttp& gate = http;
    ImageCache cache { gate, *files, time, *prefs, settings };
    RecordingRequester requester;
};

TEST_F(ImageCacheTest, SecondCachedRequestForAnAddressIsServedFromTheFile)
{
    gate.respond(kPic, pngBytes(40, 30));
    RecordingRequester second;
    cache.GetSpriteFromURL(kPic, &requester);
    cache.GetSpriteFromURL(kPic, &second);
    // One request is served per frame. The first frame downloads and writes the file, the second
    // finds it there.
    time.frames(2);

    EXPECT_EQ(http.count(kPic), 1);
    ASSERT_EQ(requester.loaded.size(), 1);
    ASSERT_EQ(second.loaded.size(), 1);
    EXPECT_EQ(second.loaded[0].size, QSize(40, 30));
    EXPECT_EQ(second.loaded[0].width, 40.0);
    EXPECT_EQ(second.loaded[0].height, 30.0);
    EXPECT_EQ(second.loaded[0].url, kPic);
    EXPECT_TRUE(files->exists(QStringLiteral("images/pic.png")));
    EXPECT_TRUE(log.has(QStringLiteral("File Downloaded: pic.png")));
}

TEST_F(ImageCacheTest, UnwantedOrVanishedRequestersCostNoDownloadAndHearNothing)
{
    // Both addresses would answer, so a missing picture can only mean that no download was
    // started.
    gate.respond(kPic, pngBytes(4, 4));
    gate.respond(kOther, pngBytes(4, 4));
    requester.wanted = false;
    cache.GetSpriteFromURL(kPic, &requester);
    {
        // Destroyed before the first frame, while its request is still queued. The cache has to
        // notice this and not call it.
        RecordingRequester gone;
        cache.GetSpriteFromURLUncached(kOther, &gone);
    }
    // A single frame clears both entries, since a dropped entry does not use up the frame's turn.
    time.frames(1);

    EXPECT_TRUE(http.requests().isEmpty());
    EXPECT_TRUE(requester.loaded.isEmpty());
    EXPECT_TRUE(requester.errors.isEmpty());
    EXPECT_TRUE(log.has(QStringLiteral("No longer wanted: ") + kPic));
    EXPECT_TRUE(log.has(QStringLiteral("No longer wanted: ") + kOther));
    EXPECT_EQ(cache.queued(), 0u);
    EXPECT_FALSE(cache.isExecuting());
}

TEST_F(ImageCacheTest, QueuesAreServedFileCacheOnlyFirstOnePerFrameAndOneAtATime)
{
    files->write(QStringLiteral("images/pic.png"), pngBytes(2, 2));
    gate.hang(kOther);
    gate.hang(kThird);
    RecordingRequester cached;
    RecordingRequester uncached;
    // Queued in the reverse of the order in which they are to be served, so arrival order cannot
    // explain the result.
    cache.GetSpriteFromURLUncached(kThird, &uncached);
    cache.GetSpriteFromURL(kOther, &cached);
    cache.GetSpriteFromCache(kPic, &requester);

    time.frames(1);
    EXPECT_EQ(requester.events, QStringList({ QStringLiteral("wanted ") + kPic, QStringLiteral("loaded ") + kPic }));
    EXPECT_TRUE(cached.events.isEmpty());
    EXPECT_TRUE(http.requests().isEmpty());

    // The file cache queue is empty now, so the cached download gets its turn and then hangs.
    time.frames(1);
    EXPECT_EQ(gate.waiting(kOther), 1);
    EXPECT_TRUE(uncached.events.isEmpty());

    // While the cached download runs, nothing else starts.
    time.frames(5);
    EXPECT_EQ(http.count(kThird), 0);
    EXPECT_TRUE(cache.isExecuting());

    // The picture is delivered during the release itself, but the next request has to wait for
    // another frame.
    gate.release(kOther, HttpResponse { pngBytes(3, 3), {}, 200 });
    EXPECT_EQ(cached.events.last(), QStringLiteral("loaded ") + kOther);
    EXPECT_EQ(http.count(kThird), 0);

    time.frames(1);
    EXPECT_EQ(gate.waiting(kThird), 1);
    gate.release(kThird, HttpResponse { pngBytes(5, 5), {}, 200 });
    ASSERT_EQ(uncached.loaded.size(), 1);
    EXPECT_EQ(uncached.loaded[0].size, QSize(5, 5));
    // An uncached download leaves no file behind.
    EXPECT_FALSE(files->exists(QStringLiteral("images/third.png")));
}

// The two unwanted entries sit in the queues that are served earlier. Both are passed over and the
// third request is completed within the same frame.
TEST_F(ImageCacheTest, UnwantedEntriesOfEveryQueueAreDroppedInOneFrame)
{
    gate.respond(kThird, pngBytes(2, 2));
    RecordingRequester unwanted;
    unwanted.wanted = false;
    cache.GetSpriteFromCache(kPic, &unwanted);
    cache.GetSpriteFromURL(kOther, &unwanted);
    cache.GetSpriteFromURLUncached(kThird, &requester);
    time.frames(1);

    EXPECT_EQ(unwanted.asked, QStringList({ kPic, kOther }));
    ASSERT_EQ(requester.loaded.size(), 1);
}

TEST_F(ImageCacheTest, FileCacheOnlyRequestForAnAddressNeverDownloadedCallsNothing)
{
    // With no file to read, the requester is asked whether it still wants the picture and then
    // hears nothing, neither a picture nor an error.
    cache.GetSpriteFromCache(kPic, &requester);
    time.frames(3);

    EXPECT_EQ(requester.asked, QStringList({ kPic }));
    EXPECT_TRUE(requester.loaded.isEmpty());
    EXPECT_TRUE(requester.errors.isEmpty());
    EXPECT_TRUE(http.requests().isEmpty());
    EXPECT_FALSE(cache.isExecuting());
}

TEST_F(ImageCacheTest, FailedCachedDownloadReportsAndTriesOnceMoreWithoutTheCache)
{
    const struct {
        const char* name;
        bool secondSucceeds;
        int errors;
        int loaded;
    } cases[] = { { "both fail", false, 2, 0 }, { "retry succeeds", true, 1, 1 } };
    // In both cases the first failure is reported at once, and the retry then adds either a second
    // error or a picture.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingRequester r;
        // The cases share one network, so without this the second would count the requests of the
        // first.
        http.clearRequests();
        gate.failOnce(kPic, QStringLiteral("Host unreachable"));
        if (c.secondSucceeds) {
            // One-time answers are used up in order: the failure goes to the cached attempt and
            // this one to the retry.
            gate.respondOnce(kPic, pngBytes(6, 6));
        } else {
            gate.failOnce(kPic, QStringLiteral("Host unreachable"));
        }
        cache.GetSpriteFromURL(kPic, &r);
        time.frames(1);

        EXPECT_EQ(http.count(kPic), 2);
        // Builds a list of c.errors copies of the same text, so two errors mean the message twice.
        EXPECT_EQ(r.errors, QStringList(c.errors, kFailed));
        EXPECT_EQ(r.loaded.size(), c.loaded);
        EXPECT_TRUE(log.has(QStringLiteral("Error Download File: Host unreachable")));
        EXPECT_TRUE(log.contains(QStringLiteral("Error Load File: ")));
        // The retry does not fill the cache.
        EXPECT_FALSE(files->exists(QStringLiteral("images/pic.png")));
        EXPECT_FALSE(cache.isExecuting());
    }
}

TEST_F(ImageCacheTest, FallbackDownloadDoesNotEndTheRequestServedAfterIt)
{
    gate.hang(kPic);
    gate.hang(kOther);
    RecordingRequester next;
    cache.GetSpriteFromURL(kPic, &requester);
    cache.GetSpriteFromURL(kOther, &next);

    time.frames(1);
    // The failed download gives up its turn and starts the uncached retry, which hangs as well
    // because the address is still set to hang.
    gate.release(kPic, HttpResponse { {}, QStringLiteral("Timeout"), 0 });
    EXPECT_EQ(gate.waiting(kPic), 1) << "the uncached retry waits";
    time.frames(1);
    EXPECT_EQ(gate.waiting(kOther), 1) << "the next request is served beside the retry";
    EXPECT_TRUE(cache.isExecuting());

    // The retry no longer holds the turn, so its end must not clear the busy state, which now
    // belongs to the other request.
    gate.release(kPic, HttpResponse { pngBytes(2, 2), {}, 200 });
    EXPECT_EQ(requester.loaded.size(), 1);
    EXPECT_TRUE(cache.isExecuting()) << "the retry ended the request that is being served";
    time.frames(1);
    // Had the busy state been cleared, this frame would have been free to start something else;
    // the count shows that the running download was not repeated.
    EXPECT_EQ(http.count(kOther), 1);
}

TEST_F(ImageCacheTest, FolderBeforeTheLastSlashCountsOnlyOnTheShopImageHost)
{
    const QString shopHost = settings.get(QStringLiteral("shopImageHost"));
    const struct {
        QString host;
        QStringList files;
        int requests;
    } cases[] = {
        { QStringLiteral("cdn.skarveld.example"), { QStringLiteral("images/pic.png") }, 1 },
        { shopHost, { QStringLiteral("images/a_pic.png"), QStringLiteral("images/b_pic.png") }, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host.toStdString());
        // Files of the previous case would otherwise show up in the list and could answer requests
        // of this one.
        files->removeRecursive(QStringLiteral("images"));
        http.clearRequests();
        const QString a = QStringLiteral("https://%1/a/pic.png").arg(c.host);
        const QString b = QStringLiteral("https://%1/b/pic.png").arg(c.host);
        gate.respond(a, pngBytes(2, 2));
        gate.respond(b, pngBytes(3, 3));
        RecordingRequester r;
        cache.GetSpriteFromURL(a, &r);
        cache.GetSpriteFromURL(b, &r);
        time.frames(2);

        EXPECT_EQ(int(http.requests().size()), c.requests);
        EXPECT_EQ(r.loaded.size(), 2);
        QStringList written = privateFiles();
        written.sort();
        EXPECT_EQ(written, c.files);
    }
}

TEST_F(ImageCacheTest, HostileAddressesStayInsideTheImageFolderAndStillLoad)
{
    const QJsonArray fixtureAddresses
        = QJsonDocument::fromJson(fixture(QStringLiteral("images/hostile-addresses.json")))
              .object()
              .value(QStringLiteral("addresses"))
              .toArray();
    QStringList addresses;
    for (const auto& a : fixtureAddresses) {
        addresses << a.toString();
    }
    // This address and the next differ in their last character alone. File names are limited to
    // 120 characters, so simply cutting them off would give both the same file.
    addresses << QStringLiteral("https://cdn.skarveld.example/pictures/") + QString(500, QLatin1Char('x'));
    addresses << QStringLiteral("https://cdn.skarveld.example/pictures/") + QString(499, QLatin1Char('x'))
            + QLatin1Char('y');
    // Two addresses are added here, so the fixture must supply at least ten. An unreadable fixture
    // thus fails instead of passing with nearly nothing tested.
    ASSERT_GE(addresses.size(), 12);

    std::vector<std::unique_ptr<RecordingRequester>> requesters;
    for (int i = 0; i < addresses.size(); ++i) {
        // The width is the index plus one, which marks the picture: a mix-up between two addresses
        // shows as a wrong size.
        gate.respond(addresses[i], pngBytes(i + 1, 1));
        // Held by pointer because the cache keeps the address of each requester while the vector
        // grows.
        requesters.push_back(std::make_unique<RecordingRequester>());
        cache.GetSpriteFromURL(addresses[i], requesters.back().get());
    }
    time.frames(int(addresses.size()));

    for (int i = 0; i < addresses.size(); ++i) {
        SCOPED_TRACE(addresses[i].toStdString());
        ASSERT_EQ(requesters[i]->loaded.size(), 1);
        EXPECT_EQ(requesters[i]->loaded[0].size, QSize(i + 1, 1)) << "picture of another address";
        EXPECT_TRUE(requesters[i]->errors.isEmpty());
    }
    const QStringList written = privateFiles();
    EXPECT_EQ(written.size(), addresses.size())
        << "two addresses share a file: " << written.join(QLatin1Char(' ')).toStdString();
    for (const QString& f : written) {
        EXPECT_TRUE(f.startsWith(QLatin1String("images/"))) << f.toStdString();
        // Drops the seven characters of "images/", which leaves the bare file name.
        const QString name = f.mid(7);
        EXPECT_FALSE(name.contains(QLatin1Char('/')));
        EXPECT_LE(name.size(), 120);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9._%-]+$")).match(name).hasMatch())
            << name.toStdString();
    }

    // Every one is served from its file the second time.
    http.clearRequests();
    RecordingRequester again;
    for (const QString& a : addresses) {
        cache.GetSpriteFromURL(a, &again);
    }
    // As many frames as addresses, because serving from a file also takes a turn.
    time.frames(int(addresses.size()));
    EXPECT_TRUE(http.requests().isEmpty());
    EXPECT_EQ(again.loaded.size(), addresses.size());
}

TEST_F(ImageCacheTest, PictureThatDoesNotDecodeArrivesAsTheUnknownPlaceholder)
{
    // The download itself succeeds, so this counts as a picture and not as an error: the requester
    // gets the placeholder, and only the log tells of the failed decoding.
    gate.respond(kPic, QByteArray("<html>not a picture</html>"));
    cache.GetSpriteFromURL(kPic, &requester);
    time.frames(1);

    ASSERT_EQ(requester.loaded.size(), 1);
    EXPECT_EQ(requester.loaded[0].size, SpriteResolver::decodeUnknown().size());
    // Guards the comparison above, which two empty sizes would also pass.
    EXPECT_FALSE(requester.loaded[0].size.isEmpty());
    EXPECT_TRUE(requester.errors.isEmpty());
    EXPECT_TRUE(log.has(QStringLiteral("Picture did not decode: ") + kPic));
}

TEST_F(ImageCacheTest, BackgroundIconIsFetchedOncePerRun)
{
    const QString url = iconUrl(QStringLiteral("T-Gull"));
    gate.hang(url);
    // The first call starts the download and returns nothing. The second finds it under way and
    // starts no other, and no frame is needed for either.
    EXPECT_FALSE(cache.GetIconBackgroundDownload(QStringLiteral("T-Gull")));
    EXPECT_FALSE(cache.GetIconBackgroundDownload(QStringLiteral("T-Gull")));
    EXPECT_EQ(http.count(url), 1);
    EXPECT_EQ(log.countOf(QStringLiteral("Starting Background Download for Icon: T-Gull")), 1);

    gate.release(url, HttpResponse { pngBytes(12, 8), {}, 200 });
    EXPECT_TRUE(log.has(QStringLiteral("Icon Downloaded: T-Gull")));
    // Once the file is written, the same call returns the icon without a request.
    const auto icon = cache.GetIconBackgroundDownload(QStringLiteral("T-Gull"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->size(), QSize(12, 8));
    EXPECT_TRUE(files->exists(QStringLiteral("icons/T-Gull.png")));
    EXPECT_EQ(http.count(url), 1);
}

TEST_F(ImageCacheTest, FailedBackgroundIconIsNotRetriedInTheSameRun)
{
    const QString url = iconUrl(QStringLiteral("missing"));
    gate.fail(url, QStringLiteral("Not found"), {}, 404);
    // A failed name is remembered like a running one, so the second and third calls return nothing
    // without asking the server again.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(cache.GetIconBackgroundDownload(QStringLiteral("missing")));
    }
    EXPECT_EQ(http.count(url), 1);
    EXPECT_TRUE(log.has(QStringLiteral("Error Download Icon missing: Not found")));
}

TEST_F(ImageCacheTest, IconNamesCannotLeaveTheIconFolderOrTheServersIconPath)
{
    // The answer is set only for the encoded address, in which each slash of the name has become
    // %2F and can no longer act as a path separator.
    gate.respond(settings.get(QStringLiteral("iconBaseUrl")) + QStringLiteral("..%2F..%2Fprefs.png"), pngBytes(2, 2));
    EXPECT_FALSE(cache.GetIconBackgroundDownload(QStringLiteral("../../prefs")));
    ASSERT_EQ(http.requests().size(), 1);
    EXPECT_EQ(
        http.requests()[0].url, settings.get(QStringLiteral("iconBaseUrl")) + QStringLiteral("..%2F..%2Fprefs.png"));
    const QString path = ImageCache::iconPath(QStringLiteral("../../prefs"));
    EXPECT_TRUE(path.startsWith(QLatin1String("icons/")));
    // Skips the six characters of "icons/"; a slash in the rest would mean a folder above or
    // below.
    EXPECT_FALSE(path.mid(6).contains(QLatin1Char('/')));
    EXPECT_TRUE(files->exists(path));
    // The odd name also finds its own file again, so reading and writing use the same encoding.
    EXPECT_TRUE(cache.GetIconBackgroundDownload(QStringLiteral("../../prefs")));
}

// Up to and including 1024 KB the size stays in kilobytes: 1048576 bytes give "1024 KB", while
// 1049600 bytes are 1025 KB and become "1 MB". A decimal of zero is left out.
TEST(CacheSizeLabel, RoundsToOneDecimalHalfToEvenInKilobytesOrMegabytes)
{
    const struct {
        qint64 bytes;
        const char* label;
    } rows[] = {
        { 0, "0 KB" },
        { 1048576, "1024 KB" },
        { 1049600, "1 MB" },
        { 1572864, "1.5 MB" },
        { 524800, "512.5 KB" },
        { 256, "0.2 KB" }, // 0.25 rounds to the even 0.2
        { 768, "0.8 KB" }, // 0.75 rounds to the even 0.8
        { 3355443, "3.2 MB" },
        { 1024, "1 KB" },
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ImageCache::formatCacheSize(row.bytes), QString::fromLatin1(row.label)) << row.bytes;
    }
}

TEST_F(ImageCacheTest, SizeLabelCountsFilesInSubfolders)
{
    files->write(QStringLiteral("images/a.png"), QByteArray(1048576, 'a'));
    // Half a megabyte in a subfolder, so 1048576 + 524288 bytes make the expected 1.5 MB.
    files->write(QStringLiteral("images/sub/b.png"), QByteArray(524288, 'b'));
    cache.RefreshCacheSize();
    EXPECT_EQ(cache.cacheSize(), QStringLiteral("1.5 MB"));
    EXPECT_TRUE(log.has(QStringLiteral("Cache Size: 1.5 MB")));
    EXPECT_TRUE(log.has(QStringLiteral("Cache Path: ") + files->path(QStringLiteral("images"))));

    // Empties the folder but keeps it, and brings the label up to date without another refresh.
    cache.deleteFiles();
    EXPECT_EQ(cache.cacheSize(), QStringLiteral("0 KB"));
    EXPECT_FALSE(files->exists(QStringLiteral("images/a.png")));
    EXPECT_TRUE(files->exists(QStringLiteral("images")));
}

TEST_F(ImageCacheTest, FirstStartPurgesTheFileCacheOnce)
{
    files->write(QStringLiteral("images/old.png"), QByteArray(2048, 'o'));
    files->write(QStringLiteral("icons/kept.png"), QByteArray(16, 'k'));
    cache.start();
    EXPECT_FALSE(files->exists(QStringLiteral("images/old.png")));
    EXPECT_TRUE(files->exists(QStringLiteral("icons/kept.png")));
    // The default of 1 would come back if nothing had been stored, so a 0 proves that the purge
    // was recorded.
    EXPECT_EQ(prefs->getInt(QStringLiteral("FIRST_IMG_PURGE"), 1), 0);
    EXPECT_EQ(cache.cacheSize(), QStringLiteral("0 KB"));

    files->write(QStringLiteral("images/new.png"), QByteArray(2048, 'n'));
    // A second cache over the same preferences stands for the next start. It finds the recorded 0,
    // keeps the 2048 bytes and labels them "2 KB".
    ImageCache later(gate, *files, time, *prefs, settings);
    later.start();
    EXPECT_TRUE(files->exists(QStringLiteral("images/new.png")));
    EXPECT_EQ(later.cacheSize(), QStringLiteral("2 KB"));
}

TEST_F(ImageCacheTest, MemoryIsTrimmedAfterEveryFortyOneDownloads)
{
    int trims = 0;
    cache.addMemoryTrimHook([&trims] { ++trims; });
    gate.respond(kPic, pngBytes(1, 1));
    // Uncached requests are used because each one is a real download even though the address is
    // the same.
    for (int i = 0; i < 41; ++i) {
        cache.GetSpriteFromURLUncached(kPic, &requester);
    }
    // File-cache-only requests are no downloads.
    cache.GetSpriteFromCache(kOther, &requester);
    // The file-cache-only request goes first and takes one frame, and the 41 downloads take the
    // rest. The counter then stands at 41, but the trim has not run yet.
    time.frames(42);
    EXPECT_EQ(cache.downloads(), 41);
    EXPECT_EQ(trims, 0);

    // The trim happens in the frame after the 41st download and sets the counter back to zero.
    time.frames(1);
    EXPECT_EQ(trims, 1);
    EXPECT_EQ(cache.downloads(), 0);
    time.advance(0);
    EXPECT_TRUE(log.has(QStringLiteral("Attempting to unload old assets...")));
    EXPECT_TRUE(log.contains(QStringLiteral("Memory unload done. Before: ")));
    EXPECT_TRUE(log.contains(QStringLiteral(" Diff: ")));
}

TEST_F(ImageCacheTest, DebugSettingAddsQueueLines)
{
    settings.set(QStringLiteral("imageDebugLog"), QStringLiteral("1"));
    // Made after the setting is changed, with the same files and preferences as the fixture's
    // cache.
    ImageCache verbose(gate, *files, time, *prefs, settings);
    gate.respond(kPic, pngBytes(1, 1));
    verbose.GetSpriteFromURL(kPic, &requester);
    // Called directly, so this cache serves its queue without the clock running a frame.
    verbose.Update();
    EXPECT_TRUE(log.has(QStringLiteral("Cached Queue Not Empty.")));
    EXPECT_TRUE(log.has(QStringLiteral("Image wanted, starting Download.")));
    log.clear();
    time.frames(1); // the fixture's own cache has nothing to do and says nothing
    EXPECT_FALSE(log.has(QStringLiteral("Cached Queue Not Empty.")));
}
