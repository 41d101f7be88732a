#include "images/RemoteImage.h"

#include "images/ImageCache.h"
#include "images/LanternImageProvider.h"
#include "images/PictureRegistry.h"
#include "images/SpriteResolver.h"
#include "support/TestEnv.h"
#include "unit/images/ImageTestSupport.h"

using namespace lantern;
using namespace lantern::test;

namespace {

const QString kFirst = QStringLiteral("https://cdn.skarveld.example/cosmetics/first.png");
const QString kSecond = QStringLiteral("https://cdn.skarveld.example/cosmetics/second.png");

} // namespace

class RemoteImageTest : public LanternTest {
protected:
    // Removes the provider prefix from the source, which leaves the id that the registry knows,
    // such as "pic/" and a number. The result is a null image when nothing is held under it.
    [[nodiscard]] QImage shown(const RemoteImage& image) const
    {
        return registry.picture(image.source().mid(QStringLiteral("image://lantern/").size()));
    }

    ScriptedHttp& gate = http;
    // Views are created inside the test bodies, so they are destroyed before this cache and the
    // registry they point to.
    ImageCache cache { gate, *files, time, *prefs, settings };
    PictureRegistry registry { files->root() };
};

TEST_F(RemoteImageTest, ShowsThePictureOfItsAddress)
{
    gate.respond(kFirst, pngBytes(30, 20));
    RemoteImage image(&cache, &registry);
    image.setUrl(kFirst);
    // Nothing is served inside setUrl itself; the view stays empty and loading until the next
    // frame.
    EXPECT_TRUE(image.loading());
    EXPECT_TRUE(image.source().isEmpty());
    time.frames(1);

    EXPECT_FALSE(image.loading());
    EXPECT_TRUE(image.source().startsWith(QLatin1String("image://lantern/pic/")));
    EXPECT_EQ(image.loadedUrl(), kFirst);
    EXPECT_EQ(image.sourceWidth(), 30.0);
    EXPECT_EQ(shown(image).size(), QSize(30, 20));
}

TEST_F(RemoteImageTest, ReusedCellNeverShowsThePreviousItemsPicture)
{
    // The first answer is held back until release, so the address can change while its download is
    // under way.
    gate.hang(kFirst);
    gate.respond(kSecond, pngBytes(2, 7));
    RemoteImage cell(&cache, &registry);
    cell.setUrl(kFirst);
    time.frames(1); // the first picture is on its way
    cell.setUrl(kSecond);
    EXPECT_TRUE(cell.source().isEmpty());

    // The two pictures differ in size, 9x9 and 2x7, so the size check below shows which one the
    // cell holds.
    gate.release(kFirst, HttpResponse { pngBytes(9, 9), {}, 200 });
    EXPECT_TRUE(cell.source().isEmpty()) << "a late picture for the old item was shown";
    time.frames(1);
    EXPECT_EQ(cell.loadedUrl(), kSecond);
    EXPECT_EQ(shown(cell).size(), QSize(2, 7));
    // The late picture must not stay in the registry either, or reused cells would pile up memory.
    EXPECT_EQ(registry.heldCount(), 1);
}

TEST_F(RemoteImageTest, AddressChangedBeforeServingCostsNoDownload)
{
    gate.respond(kSecond, pngBytes(2, 2));
    RemoteImage cell(&cache, &registry);
    // No frame passes between the two addresses, so the first is still waiting when it is
    // replaced. The cache asks the view before it downloads and drops the request.
    cell.setUrl(kFirst);
    cell.setUrl(kSecond);
    time.frames(2);
    EXPECT_EQ(http.count(kFirst), 0);
    EXPECT_TRUE(log.has(QStringLiteral("No longer wanted: ") + kFirst));
    EXPECT_EQ(cell.loadedUrl(), kSecond);
}

TEST_F(RemoteImageTest, PicturesAreReleasedWhenTheViewMovesOnOrGoes)
{
    gate.respond(kFirst, pngBytes(50, 50));
    gate.respond(kSecond, pngBytes(50, 50));
    {
        RemoteImage a(&cache, &registry);
        RemoteImage b(&cache, &registry);
        a.setUrl(kFirst);
        b.setUrl(kSecond);
        time.frames(2);
        EXPECT_EQ(registry.heldCount(), 2);
        // Four bytes per pixel: two pictures of 50 by 50 make 20000 bytes.
        EXPECT_EQ(registry.heldBytes(), 2 * 50 * 50 * 4);
        const QString old = a.source();
        // An empty address lets the picture go at once, without waiting for a frame.
        a.setUrl(QString());
        EXPECT_EQ(registry.heldCount(), 1);
        EXPECT_TRUE(registry.picture(old.mid(16)).isNull());
    }
    // Leaving the scope destroys b while it still shows its picture, so this covers release by the
    // destructor.
    EXPECT_EQ(registry.heldCount(), 0);
}

TEST_F(RemoteImageTest, FailedDownloadShowsAsFailedAndCacheOnlyNeverLoads)
{
    gate.fail(kFirst, QStringLiteral("Gone"), {}, 404);
    RemoteImage failing(&cache, &registry);
    failing.setUrl(kFirst);
    time.frames(1);
    EXPECT_TRUE(failing.failed());
    EXPECT_FALSE(failing.loading());
    EXPECT_TRUE(failing.source().isEmpty());

    RemoteImage cacheOnly(&cache, &registry);
    // The mode is set before the address, so the address is not requested in the default mode
    // first.
    cacheOnly.setMode(QStringLiteral("cacheOnly"));
    cacheOnly.setUrl(kSecond);
    EXPECT_FALSE(cacheOnly.loading());
    time.frames(1);
    EXPECT_TRUE(cacheOnly.source().isEmpty());
    EXPECT_EQ(http.count(kSecond), 0);
}

TEST_F(RemoteImageTest, ProviderServesHeldPicturesAndDownloadedIconsScaledOnRequest)
{
    // Created before the picture is held and still able to find it, because provider and registry
    // share one store.
    LanternImageProvider provider(registry.store());
    const QString held = registry.hold(QImage::fromData(pngBytes(40, 20)));
    QSize size;
    EXPECT_EQ(provider.requestImage(held.mid(16), &size, {}).size(), QSize(40, 20));
    EXPECT_EQ(size, QSize(40, 20));
    // A zero height leaves that side free: 40x20 at width 20 becomes 20x10. When both sides are
    // given, the picture is fitted inside with its proportions kept, so a 10x10 request yields
    // 10x5.
    EXPECT_EQ(provider.requestImage(held.mid(16), &size, QSize(20, 0)).size(), QSize(20, 10));
    EXPECT_EQ(provider.requestImage(held.mid(16), &size, QSize(10, 10)).size(), QSize(10, 5));

    files->write(ImageCache::iconPath(QStringLiteral("rarity-lava")), pngBytes(8, 4));
    const QString icon = PictureRegistry::iconSource(QStringLiteral("rarity-lava"));
    EXPECT_EQ(provider.requestImage(icon.mid(16), &size, {}).size(), QSize(8, 4));

    // An unknown number, undecodable icon text, an unknown kind and an empty id each give a null
    // image.
    for (const char* unknown : { "pic/999", "icon/!!notbase64", "elsewhere/1", "" }) {
        EXPECT_TRUE(provider.requestImage(QString::fromLatin1(unknown), &size, {}).isNull()) << unknown;
    }
}

TEST_F(RemoteImageTest, ModeChangedWhileNothingIsShownAsksAgainInTheNewMode)
{
    gate.respond(kFirst, pngBytes(6, 4));
    RemoteImage cell(&cache, &registry);
    cell.setMode(QStringLiteral("cacheOnly"));
    cell.setUrl(kFirst);
    time.frames(1);
    EXPECT_TRUE(cell.source().isEmpty());

    // The view is still empty, so changing the mode repeats the request for the same address, this
    // time with a download allowed.
    cell.setMode(QStringLiteral("cached"));
    EXPECT_TRUE(cell.loading());
    time.frames(1);
    EXPECT_EQ(http.count(kFirst), 1);
    EXPECT_EQ(shown(cell).size(), QSize(6, 4));

    // A shown picture stays; the new mode applies to the next address.
    cell.setMode(QStringLiteral("uncached"));
    time.frames(1);
    // A second download would make this 2.
    EXPECT_EQ(http.count(kFirst), 1);
    EXPECT_EQ(cell.loadedUrl(), kFirst);
}
