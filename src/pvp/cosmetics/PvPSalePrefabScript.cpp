/*
 * Fills a reusable card from a catalogue, shop or upcoming record and fetches its icon. Each init
 * overwrites what the previous item left, shows a placeholder, notes the icon's address and then
 * asks for the picture. Answers come back through SpriteLoaded or onError, and a picture is taken
 * only when its address is still the expected one. A picture held for display is released as soon
 * as the card's image source changes.
 */
#include "pvp/cosmetics/PvPSalePrefabScript.h"

#include "platform/Log.h"
#include "pvp/cosmetics/CosmeticArt.h"
#include "pvp/cosmetics/CosmeticDetailOpener.h"
#include "pvp/cosmetics/CosmeticPictures.h"

#include <QStringList>
#include <array>

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("cosmetics");

    // Banners a card has room and artwork for.
    constexpr std::array<const char*, 15> kCardBanners = { "Updated!", "New!", "New Item!", "It's Back!", "Gift Only!",
        "Free!", "New Style!", "Animated!", "Unlock Styles!", "Traversal!", "Emote Included!", "Reactive!",
        "Built-In Emote!", "New Outfit!", "New Selectable Styles!" };

} // namespace

PvPSalePrefabScript::PvPSalePrefabScript(CosmeticCardContext context, QObject* parent)
    : QObject(parent)
    , m_context(context)
{
}

PvPSalePrefabScript::~PvPSalePrefabScript()
{
    // Going through setImageSource releases a picture the card still holds.
    setImageSource({});
}

bool PvPSalePrefabScript::isCardBanner(const QString& bannerText)
{
    if (bannerText.size() <= 1 || bannerText == QLatin1String("false")) {
        return false;
    }
    // The comparison is exact, case included: "New!" is a card banner, "new!" is not.
    for (const char* banner : kCardBanners) {
        if (bannerText == QLatin1String(banner)) {
            return true;
        }
    }
    return false;
}

QString PvPSalePrefabScript::upcomingImageId(const QString& iconAddress)
{
    const QStringList pieces = iconAddress.split(QLatin1Char('/'));
    for (const QString& piece : pieces) {
        // Length is the only test; an address without such a piece gives an empty id.
        if (piece.size() == 24) {
            return piece;
        }
    }
    return {};
}

void PvPSalePrefabScript::init(const CosmeticsResponse& saleItem, const std::optional<CosmeticsResponse>& legoVersion,
    bool useCache, bool isSale, bool autoLoad, bool hasVideo)
{
    m_backgroundSource = m_context.art.rarityCard(saleItem.rarity);
    m_cr = saleItem;
    m_bannerVisible = false;
    m_isSale = isSale;
    m_autoLoad = autoLoad;
    m_useCache = useCache;
    // The card may have shown an upcoming item before, and clicked() passes both records to the
    // dialog.
    m_upcomingItem.reset();
    m_isUpcoming = false;
    m_isLoading = false;
    m_imgId = saleItem.id;
    m_legoBadge = legoVersion.has_value();
    m_legoimage = legoVersion ? legoVersion->images.icon : QString();
    m_videoBadge = hasVideo;
    m_galleryUrl.clear();
    if (saleItem.images.hasPng()) {
        m_galleryUrl = saleItem.images.png;
    }
    // Checked after the PNG so that it wins: an item with both opens with the featured picture.
    if (saleItem.images.hasFeatured()) {
        m_galleryUrl = saleItem.images.featured;
    }
    m_title = saleItem.name;
    m_priceText = saleItem.price;
    // Needs m_autoLoad set already, since that chooses between the loading and the unknown
    // placeholder.
    resetImage();
    m_expectedUrl = saleItem.images.icon;
    m_bannerText = saleItem.bannerText;
    m_bannerVisible = isCardBanner(saleItem.bannerText);
    setPriceIcon(saleItem.priceIcon);
    m_reUsing = true;
    Q_EMIT changed();
    // Comes last because it reads m_useCache and m_expectedUrl, and because a picture answered at
    // once must find the card filled.
    requestIcon(m_autoLoad);
}

void PvPSalePrefabScript::init(const CosmeticUpcoming& upcoming, const std::optional<CosmeticUpcoming>& legoVersion,
    bool useCache, bool autoLoad, bool hasVideo)
{
    // rarity() looks at m_cr first, so a catalogue item left here would give the upcoming card
    // that item's rarity.
    m_cr.reset();
    m_upcomingItem = upcoming;
    m_isSale = false;
    m_isUpcoming = true;
    m_galleryUrl = upcoming.images.hasFeatured() ? upcoming.images.featured : QString();
    m_autoLoad = autoLoad;
    m_useCache = useCache;
    m_isLoading = false;
    m_legoBadge = legoVersion.has_value();
    m_legoimage = legoVersion ? legoVersion->images.icon : QString();
    m_bannerVisible = false;
    m_bannerText.clear();
    m_videoBadge = hasVideo;
    resetImage();
    m_imgId = upcomingImageId(upcoming.images.icon);
    m_backgroundSource = m_context.art.rarityCard(upcoming.rarity);
    m_title = upcoming.name;
    // An upcoming item shows no real price. With the icon cleared as well, priceAnchor() gives -10
    // on a card that is not square.
    m_priceText = QStringLiteral("????");
    m_priceIconSource.clear();
    m_expectedUrl = upcoming.images.icon;
    m_reUsing = true;
    Q_EMIT changed();
    requestIcon(m_autoLoad);
}

void PvPSalePrefabScript::resetImage()
{
    // A null sprite makes loaded() false and stops clicked() from opening the dialog with the
    // previous item's picture.
    m_sprite = QImage();
    m_width = 0;
    m_height = 0;
    setImageSource(m_autoLoad ? m_context.art.loadingSprite() : m_context.art.unknownSprite());
    m_heldSource = false;
}

void PvPSalePrefabScript::setImageSource(const QString& source)
{
    // Only sources that came from pictures.hold are released; shipped art is shown without being
    // held. The flag is cleared here, so whoever sets a held source must raise it again
    // afterwards.
    if (m_heldSource && !m_imageSource.isEmpty()) {
        m_context.pictures.release(m_imageSource);
    }
    m_heldSource = false;
    m_imageSource = source;
    Q_EMIT imageChanged();
}

void PvPSalePrefabScript::requestIcon(bool load)
{
    if (m_expectedUrl.isEmpty()) {
        // An item without an icon address has nothing to wait for.
        setImageSource(m_context.art.unknownSprite());
        return;
    }
    using Kind = CosmeticPictures::Kind;
    // With loading off, the cache setting plays no part. For a card with auto-load off and caching
    // on, init asks with CacheOnly and a later tap asks with Cached.
    const Kind kind = !load ? Kind::CacheOnly : (m_useCache ? Kind::Cached : Kind::Uncached);
    m_context.pictures.request(kind, m_expectedUrl, this);
}

void PvPSalePrefabScript::setPriceIcon(const QString& priceIcon)
{
    if (priceIcon == QLatin1String("vbucks")) {
        m_priceIconSource = m_context.art.shippedSprite(QStringLiteral("Images/Shared/VBucks"));
    } else if (priceIcon == QLatin1String("vip")) {
        m_priceIconSource = m_context.art.shippedSprite(QStringLiteral("Images/Shared/icon_vip"));
    } else if (priceIcon == QLatin1String("fip")) {
        m_priceIconSource = m_context.art.shippedSprite(QStringLiteral("Images/Shared/icon_fip"));
    } else {
        // Any other currency has no icon, which also moves the price text's anchor from -105 to
        // -10 on a card that is not square.
        m_priceIconSource.clear();
    }
}

double PvPSalePrefabScript::priceAnchor() const
{
    if (m_isSquare) {
        return 0;
    }
    return priceIconVisible() ? kPriceAnchorWithIcon : kPriceAnchorWithoutIcon;
}

QString PvPSalePrefabScript::rarity() const
{
    if (m_cr) {
        return m_cr->rarity;
    }
    return m_upcomingItem ? m_upcomingItem->rarity : QString();
}

void PvPSalePrefabScript::setVisible(bool on)
{
    if (m_visible != on) {
        m_visible = on;
        Q_EMIT changed();
    }
}

void PvPSalePrefabScript::setSquare(bool on)
{
    if (m_isSquare != on) {
        m_isSquare = on;
        Q_EMIT changed();
    }
}

void PvPSalePrefabScript::clicked()
{
    // With auto-load off, a tap on a card without its picture starts the download. Further taps do
    // nothing while it runs, and a card without an icon address has nothing to load.
    if (!m_autoLoad && m_sprite.isNull()) {
        if (m_isLoading || m_expectedUrl.isEmpty()) {
            return;
        }
        // Set before setImageSource, whose imageChanged signal also announces isLoading.
        m_isLoading = true;
        setImageSource(m_context.art.loadingSprite());
        requestIcon(true);
    }
    // A download still under way ends the tap here, so the dialog needs another tap once the
    // picture has arrived.
    if (m_sprite.isNull() || !m_context.detail) {
        return;
    }
    m_context.detail->Show(
        m_sprite, m_width, m_height, m_galleryUrl, m_isSale, m_isUpcoming, m_imgId, m_cr, m_upcomingItem, m_legoimage);
}

bool PvPSalePrefabScript::isWanted(const QString& url)
{
    return url == m_expectedUrl;
}

void PvPSalePrefabScript::onError(const QString& message)
{
    Log::warning(kCategory, message);
    // A card that already shows its picture keeps it.
    if (!m_sprite.isNull()) {
        return;
    }
    // Nothing is on the way any more: the card says so instead of loading forever, and a tap may
    // try again.
    m_isLoading = false;
    setImageSource(m_context.art.unknownSprite());
}

void PvPSalePrefabScript::SpriteLoaded(const QImage& sprite, double width, double height, const QString& loadedUrl)
{
    if (loadedUrl != m_expectedUrl) {
        return;
    }
    m_sprite = sprite;
    m_width = width;
    m_height = height;
    // Setting the new source releases the old one and clears m_heldSource, so the flag is raised
    // only after this call.
    setImageSource(m_context.pictures.hold(sprite));
    m_heldSource = true;
    m_isLoading = false;
    // setImageSource has signalled already, but while isLoading could still be true; this second
    // signal lets views read the final state.
    Q_EMIT imageChanged();
}

} // namespace lantern
