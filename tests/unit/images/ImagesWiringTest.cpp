#include "data/DataControlScript.h"
#include "images/ImageCache.h"
#include "images/SpriteResolver.h"
#include "root/Wiring.h"
#include "support/TestEnv.h"

#include <QQmlEngine>

using namespace lantern;
using lantern::test::LanternTest;

class ImagesWiringTest : public LanternTest {
protected:
    ImagesWiringTest() { SpriteResolver::resetForTests(); }
    ~ImagesWiringTest() override { SpriteResolver::resetForTests(); }
};

TEST_F(ImagesWiringTest, StartsTheCacheWithTheMainScreenAndInstallsTheProvider)
{
    makeApp();
    ImageCache* cache = &wireCore(*app).imageCache;
    EXPECT_EQ(ImageCache::GetInstance(), cache);

    files->write(QStringLiteral("images/stale.png"), QByteArray(10, 's'));
    app->shell().mainScreenStarted();
    EXPECT_FALSE(files->exists(QStringLiteral("images/stale.png")));
    EXPECT_EQ(cache->cacheSize(), QStringLiteral("0 KB"));

    QQmlEngine engine;
    for (const auto& setup : app->engineSetup) {
        setup(engine);
    }
    EXPECT_NE(engine.imageProvider(QStringLiteral("lantern")), nullptr);
}

TEST_F(ImagesWiringTest, MissionIconTableComesFromTheDataStore)
{
    makeApp();
    DataControlScript* store = &wireCore(*app).data;
    app->shell().mainScreenStarted();
    EXPECT_FALSE(SpriteResolver::hasMissionIcon(QStringLiteral("Ride the Lightning")));
    store->LoadPvE();
    EXPECT_TRUE(SpriteResolver::hasMissionIcon(QStringLiteral("Ride the Lightning")));
}
