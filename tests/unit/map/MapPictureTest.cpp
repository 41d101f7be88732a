/*
 * Tests how a newer map picture takes the place of the one shipped as version 28. SetRemoteData
 * announces a version and an address, and loadIfNeeded, the opening of the map, starts the
 * request. The answer comes back through SpriteLoaded or onError. Most tests call these two by
 * hand on recorded pictures; the last one sends a real PNG through ImageCache and PictureRegistry,
 * so that file cache and release are covered as well.
 */
#include "images/ImageCache.h"
#include "images/PictureRegistry.h"
#include "images/SpriteResolver.h"
#include "unit/map/MapFixture.h"

#include <QBuffer>

using namespace lantern;
using lantern::test::MapTest;

namespace {

const QString kNewer = QStringLiteral("https://cdn.test/map/island-v30.png");

// Encodes a real PNG in memory, since the cache test needs bytes that decode; the size later
// identifies the picture.
QByteArray png(int size)
{
    QImage picture(size, size, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST_F(MapTest, TheMapVersionOnlyGrows)
{
    const struct {
        int stored; // -1: never stored
        int remote;
        bool updates;
        int storedAfter;
    } cases[] = {
        { -1, 29, true, 29 },
        { 28, 30, true, 30 },
        { -1, 28, false, 28 },
        { -1, 5, false, 28 },
        { 29, 29, false, 29 },
        { 30, 29, false, 30 },
        // A stored version below the shipped one counts as the shipped one.
        { 12, 27, false, 12 },
    };
    for (const auto& c : cases) {
        // The cases share one fixture, so prefs, toasts and requests are emptied to keep an
        // earlier case from deciding a later one.
        prefs->deleteAll();
        device.toasts.clear();
        requests.clear();
        if (c.stored >= 0) {
            prefs->setInt(QStringLiteral("DownloadedVersion_Map"), c.stored);
            prefs->setString(QStringLiteral("DownloadedUrl_Map"), QStringLiteral("https://cdn.test/map/stored.png"));
        }
        // Built after the prefs are filled, so that the map starts from the stored version.
        makeMap();
        // An update needs a remote version above both the stored one and 28. With 12 stored and 27
        // announced, 27 is still below 28, so nothing changes and the 12 stays.
        map->SetRemoteData({ c.remote, kNewer });
        map->loadIfNeeded();
        // The default of 28 makes a version that was never stored read as the shipped one.
        EXPECT_EQ(prefs->getInt(QStringLiteral("DownloadedVersion_Map"), 28), c.storedAfter) << c.remote;
        EXPECT_EQ(device.toasts, c.updates ? QStringList { QStringLiteral("Map is being updated...") } : QStringList())
            << c.remote;
        if (c.updates) {
            EXPECT_EQ(prefs->getString(QStringLiteral("DownloadedUrl_Map")), kNewer);
            EXPECT_EQ(requests, QStringList { kNewer });
        } else if (c.storedAfter > 28) {
            // Covers the two cases with 29 and 30 stored: the announcement brings nothing new, but
            // the picture learnt of earlier is still wanted, from its stored address.
            EXPECT_EQ(requests, QStringList { QStringLiteral("https://cdn.test/map/stored.png") })
                << "a newer picture known from before is asked for on the first opening";
        } else {
            EXPECT_TRUE(requests.isEmpty()) << c.remote;
        }
    }
    EXPECT_TRUE(log.has(QStringLiteral("Local Map Version: 28")));
    EXPECT_TRUE(log.has(QStringLiteral("Remote Map Version: 30")));
}

TEST_F(MapTest, TheNewerPictureReplacesTheShippedOneWhenItArrives)
{
    EXPECT_EQ(map->mapSource(), QStringLiteral("qrc:/Images/Map/island.png"));
    map->SetRemoteData({ 30, kNewer });
    map->loadIfNeeded();
    EXPECT_TRUE(map->updating());
    EXPECT_EQ(map->statusText(), QStringLiteral("Map is being updated..."));
    // The version describes the picture on screen, so it stays at 28 until the new one has
    // arrived.
    EXPECT_EQ(map->mapVersion(), 28);
    EXPECT_TRUE(map->isWanted(kNewer));
    // Plays the cache's part and delivers the picture for the address that was asked for.
    map->SpriteLoaded(QImage(64, 64, QImage::Format_RGB32), 64, 64, kNewer);
    EXPECT_EQ(map->mapSource(), QStringLiteral("image://test/0"));
    EXPECT_TRUE(map->newerPictureShown());
    EXPECT_FALSE(map->updating());
    EXPECT_EQ(map->statusText(), QString());
    EXPECT_EQ(map->mapVersion(), 30);

    // Opening again asks for nothing more.
    map->loadIfNeeded();
    EXPECT_EQ(requests.size(), 1);
    map.reset();
    // A held picture belongs to the map, which has to give it back when destroyed.
    EXPECT_EQ(released, QStringList { QStringLiteral("image://test/0") });
}

TEST_F(MapTest, AFailedDownloadLeavesTheShippedPicture)
{
    map->SetRemoteData({ 30, kNewer });
    map->loadIfNeeded();
    // An error ends the update: the status text changes from the progress message to the version
    // still shown.
    map->onError(QStringLiteral("Failed to download file."));
    EXPECT_EQ(map->mapSource(), QStringLiteral("qrc:/Images/Map/island.png"));
    EXPECT_FALSE(map->updating());
    EXPECT_EQ(
        map->statusText(), QStringLiteral("The newer map could not be downloaded; showing the map of version 28."));
    EXPECT_TRUE(log.has(QStringLiteral("Map Error: Failed to download file.")));

    // The stand-in for a file that does not decode is refused the same way.
    map->SpriteLoaded(QImage(1, 1, QImage::Format_RGB32), 1, 1, kNewer);
    EXPECT_EQ(map->mapSource(), QStringLiteral("qrc:/Images/Map/island.png"));
    // The 1 × 1 picture is recognised before it is held, so there is nothing to release later.
    EXPECT_TRUE(held.isEmpty());
}

TEST_F(MapTest, AnAnnouncementAfterTheFirstOpeningStillBringsTheNewerPicture)
{
    map->loadIfNeeded();
    EXPECT_TRUE(requests.isEmpty());
    map->SetRemoteData({ 29, kNewer });
    // The map is already open, so the announcement itself has to start the request.
    EXPECT_EQ(requests, QStringList { kNewer });
    map->SetRemoteData({ 29, kNewer });
    EXPECT_EQ(requests.size(), 1) << "the same version again asks for nothing";
}

TEST_F(MapTest, TheNewerPictureIsDownloadedOnceAndReadFromTheFileCacheOnLaterRuns)
{
    ImageCache cache(http, *files, time, *prefs, settings);
    PictureRegistry registry(files->root());
    // The functions refer to the cache and registry of this test, so the map must be gone before
    // those two are.
    const auto viaCache = [&] {
        return MapChestScript::Pictures {
            [&](const QString& url, ImageCacheRequester* requester) { cache.GetSpriteFromURL(url, requester); },
            [&](const QImage& picture) { return registry.hold(picture); },
            [&](const QString& source) { registry.release(source); },
            [](const QImage& picture) { return picture == SpriteResolver::decodeUnknown(); },
        };
    };
    http.respond(kNewer, png(32));
    makeMap(viaCache());
    map->SetRemoteData({ 29, kNewer });
    map->loadIfNeeded();
    // The answer needs several turns of cache and event loop; the limit of five keeps a lost
    // picture from hanging the test.
    for (int i = 0; i < 5 && !map->newerPictureShown(); ++i) {
        cache.Update();
        QCoreApplication::processEvents();
    }
    if (!map->newerPictureShown()) {
        // FAIL leaves the test at once and destroys the registry before the fixture's map, whose
        // release would then reach a dead object.
        map.reset();
        FAIL() << "the newer picture never arrived";
    }
    // The registry knows pictures by the part after the prefix; a width of 32 shows it is the
    // downloaded one.
    EXPECT_EQ(registry.picture(map->mapSource().mid(QStringLiteral("image://lantern/").size())).width(), 32);
    EXPECT_EQ(http.requests().size(), 1);

    // The next run knows the version, asks again and is served from the file cache.
    makeMap(viaCache());
    map->SetRemoteData({ 29, kNewer });
    map->loadIfNeeded();
    for (int i = 0; i < 5 && !map->newerPictureShown(); ++i) {
        cache.Update();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(map->newerPictureShown());
    EXPECT_TRUE(device.toasts.size() == 1) << "the toast belongs to the run that learnt of the picture";
    // Still one request in total, so the second picture did not come from the network.
    EXPECT_EQ(http.requests().size(), 1);
    map.reset(); // lets its picture go while the registry is still there
}
