#pragma once

#include "images/ImageCacheRequester.h"
#include "pvp/cosmetics/CosmeticArt.h"
#include "pvp/cosmetics/CosmeticDetailOpener.h"
#include "pvp/cosmetics/CosmeticPictures.h"
#include "pvp/cosmetics/PvPSalePrefabScript.h"
#include "pvp/cosmetics/Records.h"
#include "pvp/cosmetics/YoutubeRepoScript.h"
#include "support/TestEnv.h"

#include <QList>
#include <QStringList>

namespace lantern::test {

/// Records the picture requests of cards and dialogs; held pictures get numbered sources.
class RecordingPictures final : public CosmeticPictures {
public:
    // `requester` is a plain pointer that is not owned, so it must still be alive when deliver()
    // calls it.
    struct Request {
        Kind kind;
        QString url;
        ImageCacheRequester* requester;
    };
    QList<Request> requests;
    QStringList held;
    QStringList released;

    void request(Kind kind, const QString& url, ImageCacheRequester* requester) override
    {
        requests.append({ kind, url, requester });
    }
    QString hold(const QImage&) override
    {
        held << QStringLiteral("image://test/%1").arg(held.size());
        return held.last();
    }
    // Not matched against `held`: releasing one source twice counts twice, and live() would then
    // give -1 for a single hold.
    void release(const QString& source) override { released << source; }
    /// The sources held and not released.
    [[nodiscard]] int live() const { return int(held.size() - released.size()); }
    /// Delivers a picture for the last request of `url` as the cache would.
    bool deliver(const QString& url, int width = 200, int height = 100)
    {
        // Searches from the newest request backwards, so a card that asked again for the same
        // address is the one served. The request stays in the list, and a second call delivers to
        // the same requester again. Without a matching request nothing is called and the result is
        // false.
        for (auto it = requests.crbegin(); it != requests.crend(); ++it) {
            if (it->url == url) {
                // Only the size of this image means anything; its pixels are never filled in.
                it->requester->SpriteLoaded(QImage(width, height, QImage::Format_RGB32), width, height, url);
                return true;
            }
        }
        return false;
    }
};

/// Plain texts for every picture and colour, so tests read what a view would be given.
class FakeArt final : public CosmeticArt {
public:
    [[nodiscard]] QString rarityCard(const QString& rarity) const override { return QStringLiteral("card:") + rarity; }
    [[nodiscard]] QString loadingSprite() const override { return QStringLiteral("loading"); }
    [[nodiscard]] QString unknownSprite() const override { return QStringLiteral("unknown"); }
    [[nodiscard]] QString shippedSprite(const QString& path) const override
    {
        return QStringLiteral("shipped:") + path;
    }
    [[nodiscard]] QColor rarityColor(const QString& rarity) const override { return QColor(colourText(rarity)); }
    [[nodiscard]] ColorEntry rarityColorData(const QString& rarity) const override
    {
        return { rarity, colourText(rarity) };
    }
    static QString colourText(const QString& rarity)
    {
        // Two colours are enough to tell rarities apart in a test. The match is exact, so
        // "Legendary" gets the second colour just as "epic" does.
        return rarity == QLatin1String("legendary") ? QStringLiteral("#e58a2b") : QStringLiteral("#2f8fe0");
    }
};

/// Records what a tapped card opened.
class RecordingDetail final : public CosmeticDetailOpener {
public:
    struct Shown {
        QSize sprite;
        double width, height;
        QString featured;
        bool isSale, isUpcoming;
        QString imgId;
        std::optional<CosmeticsResponse> item;
        std::optional<CosmeticUpcoming> upcoming;
        QString legoIcon;
    };
    QList<Shown> shown;
    QStringList shopDates;
    void Show(const QImage& sprite, double width, double height, const QString& featuredImage, bool isSale,
        bool isUpcoming, const QString& imgId, const std::optional<CosmeticsResponse>& cosmeticItem,
        const std::optional<CosmeticUpcoming>& upcomingItem, const QString& legoIcon) override
    {
        // Keeps the size of the sprite instead of the image itself; the item records are copied,
        // so they can be inspected after the card has gone.
        shown.append({ sprite.size(), width, height, featuredImage, isSale, isUpcoming, imgId, cosmeticItem,
            upcomingItem, legoIcon });
    }
    void SetShopDate(const QString& date) override { shopDates << date; }
};

/// An item with the members tests care about; its icon address is derived from its id.
inline CosmeticsResponse cosmetic(const QString& id, const QString& type = QStringLiteral("outfit"),
    const QString& rarity = QStringLiteral("epic"), const QString& name = {})
{
    CosmeticsResponse item;
    item.id = id;
    item.name = name.isEmpty() ? id : name;
    item.type = type;
    item.rarity = rarity;
    item.price = QStringLiteral("1,200");
    item.priceIcon = QStringLiteral("vbucks");
    item.description = QStringLiteral("About ") + item.name;
    // The id is the second last piece of the address, which lets a test recover it from an icon
    // address alone.
    item.images.icon = QStringLiteral("https://cdn.test/cosmetics/") + id + QStringLiteral("/icon.png");
    item.images.png = QStringLiteral("false");
    item.images.featured = QStringLiteral("false");
    return item;
}

// Unlike cosmetic(), the rarity is fixed at "legendary" and an empty name stays empty.
inline CosmeticUpcoming upcoming(const QString& id, const QString& type, const QString& name)
{
    CosmeticUpcoming item;
    item.id = id;
    item.name = name;
    item.type = type;
    item.rarity = QStringLiteral("legendary");
    item.images.icon = QStringLiteral("https://cdn.test/cosmetics/") + id + QStringLiteral("/icon.png");
    item.images.png = QStringLiteral("false");
    item.images.featured = QStringLiteral("false");
    return item;
}

/// The cosmetics tests' common parts: recorded pictures, plain art, a recorded detail dialog and
/// a video store.
class CosmeticsTest : public LanternTest {
protected:
    CosmeticsTest()
    {
        // Set before the store is built, so the store finds the address whenever it reads the
        // settings.
        settings.set(QStringLiteral("ytLinkBaseUrl"), QStringLiteral("https://v.test/"));
        videos = std::make_unique<YoutubeRepoScript>(device, *prefs, settings);
    }
    [[nodiscard]] CosmeticCardContext cards() { return { pictures, art, &detail }; }

    // These live in the base class so that they are built before, and destroyed after, the members
    // of a derived fixture that were given cards() or the video store.
    RecordingPictures pictures;
    FakeArt art;
    RecordingDetail detail;
    std::unique_ptr<YoutubeRepoScript> videos;
};

} // namespace lantern::test
