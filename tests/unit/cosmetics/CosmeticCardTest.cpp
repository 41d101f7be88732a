/*
 * Takes one shop card through its life: init fills it and asks for an icon, the picture loader
 * delivers or fails, and a tap then opens the detail dialog or starts a download. The fixture
 * records picture requests and opened details, so the tests check what the card asked for as well
 * as what it shows. A card can be given a new item at any time, so the address of a picture
 * decides whether the card still wants it. Upcoming items go through an init of their own and take
 * their image id from the icon address.
 */
#include "unit/cosmetics/CosmeticsFixture.h"

using namespace lantern;
using namespace lantern::test;
using Kind = CosmeticPictures::Kind;

namespace {

class CosmeticCardTest : public CosmeticsTest {
protected:
    // The fixture's base part is constructed before this member, so cards() can be called here.
    // Tests that call init in a loop are reusing this one card, as a scrolling list would.
    PvPSalePrefabScript card { cards() };
};

TEST_F(CosmeticCardTest, ShowsTheItemAndAsksForItsIconByTheTwoSettings)
{
    CosmeticsResponse item = cosmetic(QStringLiteral("cid_1"), QStringLiteral("outfit"), QStringLiteral("legendary"));
    item.images.png = QStringLiteral("https://cdn.test/cid_1/png.png");
    // After the Lego item the flags are: use the cache, is a sale, load automatically, show the
    // video badge.
    card.init(item, std::nullopt, true, false, true, true);
    EXPECT_EQ(card.title(), QStringLiteral("cid_1"));
    EXPECT_EQ(card.priceText(), QStringLiteral("1,200"));
    EXPECT_EQ(card.backgroundSource(), QStringLiteral("card:legendary"));
    EXPECT_EQ(card.imgId(), QStringLiteral("cid_1"));
    EXPECT_EQ(card.galleryUrl(), item.images.png);
    EXPECT_TRUE(card.videoBadge());
    EXPECT_FALSE(card.legoBadge());
    EXPECT_EQ(card.imageSource(), QStringLiteral("loading"));

    struct Case {
        bool useCache;
        bool autoLoad;
        Kind kind;
    };
    // With automatic loading on, the cache setting chooses between Cached and Uncached. With it
    // off the setting makes no difference: the card just looks whether the icon is already stored.
    const Case cases[] = { { true, true, Kind::Cached }, { false, true, Kind::Uncached },
        { true, false, Kind::CacheOnly }, { false, false, Kind::CacheOnly } };
    for (const Case& c : cases) {
        // Clearing first makes the count of 1 below belong to this init alone.
        pictures.requests.clear();
        card.init(item, std::nullopt, c.useCache, false, c.autoLoad, false);
        ASSERT_EQ(pictures.requests.size(), 1);
        EXPECT_EQ(int(pictures.requests[0].kind), int(c.kind)) << c.useCache << c.autoLoad;
        EXPECT_EQ(pictures.requests[0].url, item.images.icon);
        // A card that will not download by itself shows the "unknown" picture, since "loading"
        // would promise an icon that may not come.
        EXPECT_EQ(card.imageSource(), c.autoLoad ? QStringLiteral("loading") : QStringLiteral("unknown"));
    }
}

TEST_F(CosmeticCardTest, FeaturedWinsOverPngAndFalseMeansNone)
{
    struct Case {
        const char* png;
        const char* featured;
        const char* gallery;
    };
    // The text "false" stands for no address, also with spaces around it: " false " for the png
    // and "false" for the featured picture leave the gallery address empty.
    const Case cases[] = {
        { "https://cdn.test/p.png", "https://cdn.test/f.png", "https://cdn.test/f.png" },
        { "https://cdn.test/p.png", "false", "https://cdn.test/p.png" },
        { " false ", "false", "" },
        { "", "", "" },
    };
    for (const Case& c : cases) {
        CosmeticsResponse item = cosmetic(QStringLiteral("a"));
        item.images.png = QString::fromUtf8(c.png);
        item.images.featured = QString::fromUtf8(c.featured);
        card.init(item, std::nullopt, true, false, true, false);
        EXPECT_EQ(card.galleryUrl(), QString::fromUtf8(c.gallery)) << c.png << " / " << c.featured;
    }
}

TEST_F(CosmeticCardTest, OnlyTheFifteenCardBannersShow)
{
    struct Case {
        const char* banner;
        bool shown;
    };
    // The match is exact, so "new!" fails where "New!" passes, and a banner outside the list stays
    // hidden even if it reads like a real one.
    const Case cases[]
        = { { "New!", true }, { "It's Back!", true }, { "New Selectable Styles!", true }, { "Built-In Emote!", true },
              { "false", false }, { "!", false }, { "", false }, { "Back Soon!", false }, { "new!", false } };
    for (const Case& c : cases) {
        CosmeticsResponse item = cosmetic(QStringLiteral("a"));
        item.bannerText = QString::fromUtf8(c.banner);
        card.init(item, std::nullopt, true, false, true, false);
        EXPECT_EQ(card.bannerVisible(), c.shown) << c.banner;
        // A hidden banner must also lose its text, or a reused card would keep the text of its
        // previous item.
        EXPECT_EQ(card.bannerText(), c.shown ? QString::fromUtf8(c.banner) : QString());
    }
}

TEST_F(CosmeticCardTest, PriceIconByCurrencyAndThePriceAnchorFollowsIt)
{
    struct Case {
        const char* priceIcon;
        const char* source;
        double anchor;
    };
    // A known currency shows its icon and the price moves over to -105 to make room for it. With
    // an unknown or empty currency there is no icon and the price sits at -10.
    const Case cases[]
        = { { "vbucks", "shipped:Images/Shared/VBucks", -105 }, { "vip", "shipped:Images/Shared/icon_vip", -105 },
              { "fip", "shipped:Images/Shared/icon_fip", -105 }, { "gold", "", -10 }, { "", "", -10 } };
    for (const Case& c : cases) {
        CosmeticsResponse item = cosmetic(QStringLiteral("a"));
        item.priceIcon = QString::fromUtf8(c.priceIcon);
        card.init(item, std::nullopt, true, false, true, false);
        EXPECT_EQ(card.priceIconSource(), QString::fromUtf8(c.source)) << c.priceIcon;
        // The first character of an empty string is the terminator, so this expects the icon to be
        // visible exactly when the case names a source.
        EXPECT_EQ(card.priceIconVisible(), *c.source != '\0');
        EXPECT_DOUBLE_EQ(card.priceAnchor(), c.anchor);
    }
}

TEST_F(CosmeticCardTest, AReusedCardIgnoresThePictureOfItsPreviousItem)
{
    const CosmeticsResponse first = cosmetic(QStringLiteral("first"));
    const CosmeticsResponse second = cosmetic(QStringLiteral("second"));
    card.init(first, std::nullopt, true, false, true, false);
    ASSERT_TRUE(pictures.deliver(first.images.icon));
    EXPECT_TRUE(card.loaded());
    EXPECT_EQ(card.imageSource(), QStringLiteral("image://test/0"));

    // The second init on the same card has to undo what the first picture set: the loaded state,
    // the shown image and the address that is wanted.
    card.init(second, std::nullopt, true, false, true, false);
    EXPECT_TRUE(card.reUsing());
    EXPECT_FALSE(card.loaded());
    EXPECT_EQ(card.imageSource(), QStringLiteral("loading"));
    EXPECT_EQ(pictures.released, QStringList { QStringLiteral("image://test/0") }) << "the old icon is let go";
    EXPECT_FALSE(card.isWanted(first.images.icon));
    EXPECT_TRUE(card.isWanted(second.images.icon));

    // Calls the card directly with the first item's address, as a slow download would. Only the
    // address tells this picture from the right one; accepting it would show the wrong icon under
    // the second item's name.
    card.SpriteLoaded(QImage(4, 4, QImage::Format_RGB32), 4, 4, first.images.icon);
    EXPECT_FALSE(card.loaded()) << "a late picture for the previous item";
    pictures.deliver(second.images.icon, 300, 200);
    EXPECT_TRUE(card.loaded());
    EXPECT_DOUBLE_EQ(card.spriteWidth(), 300);
}

TEST_F(CosmeticCardTest, ATapOpensTheDetailOfALoadedCardOnly)
{
    CosmeticsResponse lego = cosmetic(QStringLiteral("lego"), QStringLiteral("lego-outfit"));
    CosmeticsResponse item = cosmetic(QStringLiteral("cid"), QStringLiteral("outfit"));
    item.images.featured = QStringLiteral("https://cdn.test/cid/featured.png");
    // The second argument is the item's Lego version. It turns on the Lego badge, and its icon is
    // handed to the detail dialog below.
    card.init(item, lego, true, true, true, false);
    EXPECT_TRUE(card.legoBadge());
    card.clicked();
    EXPECT_TRUE(detail.shown.isEmpty()) << "no icon yet";

    // The size given here is kept by the card and passed on, and the detail dialog works out its
    // own picture size from it.
    pictures.deliver(item.images.icon, 600, 600);
    card.clicked();
    ASSERT_EQ(detail.shown.size(), 1);
    const auto& shown = detail.shown[0];
    EXPECT_DOUBLE_EQ(shown.width, 600);
    EXPECT_EQ(shown.featured, item.images.featured);
    EXPECT_TRUE(shown.isSale);
    EXPECT_FALSE(shown.isUpcoming);
    EXPECT_EQ(shown.imgId, QStringLiteral("cid"));
    // The detail gets either a shop item or an upcoming one. The one that does not apply stays
    // empty.
    ASSERT_TRUE(shown.item);
    EXPECT_EQ(shown.item->id, QStringLiteral("cid"));
    EXPECT_FALSE(shown.upcoming);
    EXPECT_EQ(shown.legoIcon, lego.images.icon);
}

TEST_F(CosmeticCardTest, WithoutAutoLoadATapDownloadsOnceAndAFailureAllowsAnotherTap)
{
    const CosmeticsResponse item = cosmetic(QStringLiteral("cid"));
    // Both the cache and automatic loading are off, so all the card may do by itself is look for a
    // stored icon.
    card.init(item, std::nullopt, false, false, false, false);
    ASSERT_EQ(pictures.requests.size(), 1);
    EXPECT_EQ(int(pictures.requests[0].kind), int(Kind::CacheOnly));

    // The tap on a card without an icon starts the download and does not open the detail. It is
    // Uncached because the cache setting given to init still applies.
    card.clicked();
    ASSERT_EQ(pictures.requests.size(), 2);
    EXPECT_EQ(int(pictures.requests[1].kind), int(Kind::Uncached));
    EXPECT_TRUE(card.isLoading());
    EXPECT_EQ(card.imageSource(), QStringLiteral("loading"));
    // The loading state blocks a second request for the same icon while the first is still
    // running.
    card.clicked();
    EXPECT_EQ(pictures.requests.size(), 2) << "a load is under way";

    // The failure has to clear the loading state; if it stayed set, the next tap would be ignored
    // and the icon could not be fetched any more.
    card.onError(QStringLiteral("Failed to download file."));
    EXPECT_TRUE(log.has(QStringLiteral("Failed to download file.")));
    EXPECT_FALSE(card.isLoading());
    EXPECT_EQ(card.imageSource(), QStringLiteral("unknown"));
    card.clicked();
    EXPECT_EQ(pictures.requests.size(), 3);
    pictures.deliver(item.images.icon);
    // The same tap now opens the detail, because the icon has arrived.
    card.clicked();
    EXPECT_EQ(detail.shown.size(), 1);
}

TEST_F(CosmeticCardTest, AnItemWithoutAnIconAsksForNothing)
{
    CosmeticsResponse item = cosmetic(QStringLiteral("bare"));
    // Empties the item's addresses, so there is nothing to load and the tap has no picture to open
    // the detail with.
    item.images = {};
    card.init(item, std::nullopt, true, true, true, false);
    EXPECT_TRUE(pictures.requests.isEmpty());
    EXPECT_EQ(card.imageSource(), QStringLiteral("unknown"));
    card.clicked();
    EXPECT_TRUE(detail.shown.isEmpty());
}

TEST_F(CosmeticCardTest, UpcomingCardsHaveUnknownPriceAndAnImageIdFromTheIconAddress)
{
    CosmeticUpcoming item = upcoming(
        QStringLiteral("b1da194594d58c055274b468"), QStringLiteral("outfit"), QStringLiteral("Wavecrest Huntress"));
    item.images.png = QStringLiteral("https://cdn.test/png.png");
    // The init for upcoming items has no sale flag: the three values are cache, automatic loading
    // and video badge.
    card.init(item, std::nullopt, true, true, false);
    EXPECT_TRUE(card.isUpcoming());
    EXPECT_FALSE(card.isSale());
    EXPECT_EQ(card.priceText(), QStringLiteral("????"));
    EXPECT_FALSE(card.priceIconVisible());
    EXPECT_EQ(card.imgId(), QStringLiteral("b1da194594d58c055274b468"));
    EXPECT_EQ(card.galleryUrl(), QString()) << "an upcoming item's png is not used";
    EXPECT_EQ(card.backgroundSource(), QStringLiteral("card:legendary"));

    struct Case {
        const char* icon;
        const char* id;
    };
    // The id is a part of the address that is 24 characters long. "short" is not, and in the last
    // case the first candidate has 23 characters and is passed over for the one of 24 at the end,
    // which needs no slash after it.
    const Case cases[]
        = { { "https://cdn.test/cosmetics/0123456789abcdef01234567/icon.png", "0123456789abcdef01234567" },
              { "https://cdn.test/cosmetics/short/icon.png", "" }, { "", "" },
              { "https://cdn.test/0123456789abcdef0123456/x/0123456789abcdef01234567", "0123456789abcdef01234567" } };
    for (const Case& c : cases) {
        EXPECT_EQ(PvPSalePrefabScript::upcomingImageId(QString::fromUtf8(c.icon)), QString::fromUtf8(c.id)) << c.icon;
    }
}

} // namespace
