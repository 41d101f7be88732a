/*
 * Checks that a complete app connects the image classes: the cache starts with the main screen,
 * the QML engine gets the picture provider, and the resolver receives its mission table from the
 * loaded data. It also checks which cache the global entry point returns while apps come and go.
 */
#include "data/DataControlScript.h"
#include "images/ImageCache.h"
#include "images/SpriteResolver.h"
#include "root/Wiring.h"
#include "support/TestEnv.h"

#include <QQmlEngine>

using namespace lantern;
using lantern::test::LanternTest;

using ImagesWiringTest = LanternTest;

TEST_F(ImagesWiringTest, StartsTheCacheWithTheMainScreenAndInstallsTheProvider)
{
    makeApp();
    ImageCache* cache = &wireCore(*app).imageCache;
    EXPECT_EQ(ImageCache::GetInstance(), cache) << "the entry point reaches the cache the app made";

    // Written before the main screen starts, so that its absence afterwards shows that starting
    // clears old pictures.
    files->write(QStringLiteral("images/stale.png"), QByteArray(10, 's'));
    app->shell().mainScreenStarted();
    EXPECT_FALSE(files->exists(QStringLiteral("images/stale.png")));
    EXPECT_EQ(cache->cacheSize(), QStringLiteral("0 KB"));

    QQmlEngine engine;
    // The test makes its own engine, so it runs the app's setup steps by hand.
    for (const auto& setup : app->engineSetup) {
        setup(engine);
    }
    EXPECT_NE(engine.imageProvider(QStringLiteral("lantern")), nullptr);
}

TEST_F(ImagesWiringTest, MissionIconTableComesFromTheDataStore)
{
    makeApp();
    const CoreContext core = wireCore(*app);
    app->shell().mainScreenStarted();
    EXPECT_FALSE(core.sprites.hasMissionIcon(QStringLiteral("Ride the Lightning")));
    core.data.LoadPvE();
    EXPECT_TRUE(core.sprites.hasMissionIcon(QStringLiteral("Ride the Lightning")));
}

TEST_F(ImagesWiringTest, EachAppHasItsOwnResolverAndTheEntryPointFollowsTheLastApp)
{
    makeApp();
    SpriteResolver* first = &wireCore(*app).sprites;
    first->SetMissionIcons({ { QStringLiteral("Hold the Beacon"), QStringLiteral("mission-hold-the-beacon") } });
    // Moving keeps the first app alive, so the pointer to its resolver stays valid below.
    auto firstApp = std::move(app);

    makeApp();
    const CoreContext second = wireCore(*app);
    EXPECT_NE(&second.sprites, first);
    EXPECT_FALSE(second.sprites.hasMissionIcon(QStringLiteral("Hold the Beacon")));
    EXPECT_TRUE(first->hasMissionIcon(QStringLiteral("Hold the Beacon")));
    EXPECT_EQ(ImageCache::GetInstance(), &second.imageCache);
    // The first app still exists here, yet the entry point becomes null and does not fall back to
    // the earlier cache.
    app.reset();
    EXPECT_EQ(ImageCache::GetInstance(), nullptr) << "a cache that is gone is not reached";
}
