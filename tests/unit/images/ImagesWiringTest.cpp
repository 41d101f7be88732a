#include "images/ImagesWiring.h"

#include "app/App.h"
#include "app/Wiring.h"
#include "data/DataControlScript.h"
#include "images/ImageCache.h"
#include "images/ImagesQml.h"
#include "images/SpriteResolver.h"
#include "support/TestEnv.h"

#include <QQmlEngine>

using namespace lantern;
using lantern::test::LanternTest;

class ImagesWiringTest : public LanternTest {
protected:
    ImagesWiringTest() { SpriteResolver::resetForTests(); }
    ~ImagesWiringTest() override { SpriteResolver::resetForTests(); }
};

TEST_F(ImagesWiringTest, ExposesTheCacheStartsItAndInstallsTheProvider)
{
    makeApp();
    wireImages(*app);
    auto* cache = app->find<ImageCache>(QStringLiteral("imageCache"));
    ASSERT_NE(cache, nullptr);
    EXPECT_NE(app->find<ImagesQml>(QStringLiteral("images")), nullptr);
    EXPECT_EQ(ImageCache::GetInstance(), cache);

    files->write(QStringLiteral("images/stale.png"), QByteArray(10, 's'));
    app->mainScreenStarted();
    EXPECT_FALSE(files->exists(QStringLiteral("images/stale.png")));
    EXPECT_EQ(cache->cacheSize(), QStringLiteral("0 KB"));

    QQmlEngine engine;
    for (const auto& setup : app->engineSetup) {
        setup(engine);
    }
    EXPECT_NE(engine.imageProvider(QStringLiteral("lantern")), nullptr);
}

TEST_F(ImagesWiringTest, MissionIconTableComesFromTheDataStoreWhicheverIsWiredFirst)
{
    for (const bool storeFirst : { true, false }) {
        SCOPED_TRACE(storeFirst ? "store first" : "images first");
        SpriteResolver::resetForTests();
        makeApp();
        if (storeFirst) {
            wireData(*app);
            wireImages(*app);
        } else {
            wireImages(*app);
            wireData(*app);
        }
        app->mainScreenStarted();
        EXPECT_FALSE(SpriteResolver::hasMissionIcon(QStringLiteral("Ride the Lightning")));
        app->find<DataControlScript>(QStringLiteral("dataStore"))->LoadPvE();
        EXPECT_TRUE(SpriteResolver::hasMissionIcon(QStringLiteral("Ride the Lightning")));
    }
}
