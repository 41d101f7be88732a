#pragma once

#include "images/ImageCacheRequester.h"
#include "pvp/cosmetics/Records.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace lantern {

class CosmeticArt;
class CosmeticDetailOpener;
class CosmeticPictures;

/// What every cosmetic card needs: the pictures, the shipped art and the detail dialog (none in
/// places that open nothing).
struct CosmeticCardContext {
    CosmeticPictures& pictures;
    const CosmeticArt& art;
    CosmeticDetailOpener* detail = nullptr;
};

/// One cosmetic card of the catalogue, the upcoming list or the shop: the item's icon on its
/// rarity's card, name, price with its currency, the shop banner and the Lego and video badges.
/// Cards are reused for other items as lists scroll; a card only accepts the picture it asked
/// for last, so an icon meant for its previous item never lands on it. With auto-load off it
/// shows only icons already in the file cache and downloads on a tap.
class PvPSalePrefabScript : public QObject, public ImageCacheRequester {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists make their cards")
    Q_PROPERTY(bool visible READ visible NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString priceText READ priceText NOTIFY changed)
    Q_PROPERTY(QString priceIconSource READ priceIconSource NOTIFY changed)
    Q_PROPERTY(bool priceIconVisible READ priceIconVisible NOTIFY changed)
    Q_PROPERTY(double priceAnchor READ priceAnchor NOTIFY changed)
    Q_PROPERTY(QString bannerText READ bannerText NOTIFY changed)
    Q_PROPERTY(bool bannerVisible READ bannerVisible NOTIFY changed)
    Q_PROPERTY(bool legoBadge READ legoBadge NOTIFY changed)
    Q_PROPERTY(bool videoBadge READ videoBadge NOTIFY changed)
    Q_PROPERTY(QString backgroundSource READ backgroundSource NOTIFY changed)
    Q_PROPERTY(QString rarity READ rarity NOTIFY changed)
    Q_PROPERTY(QString imageSource READ imageSource NOTIFY imageChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY imageChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY imageChanged)
    Q_PROPERTY(bool isSale READ isSale NOTIFY changed)
    Q_PROPERTY(bool isUpcoming READ isUpcoming NOTIFY changed)
    Q_PROPERTY(bool isSquare READ isSquare WRITE setSquare NOTIFY changed)
    Q_PROPERTY(double cardWidth READ cardWidth CONSTANT)
    Q_PROPERTY(double cardHeight READ cardHeight CONSTANT)
public:
    static constexpr double kWidth = 330;
    static constexpr double kHeight = 420;
    /// The price text's horizontal anchor on a card that is not square, with and without an icon.
    static constexpr double kPriceAnchorWithIcon = -105;
    static constexpr double kPriceAnchorWithoutIcon = -10;

    PvPSalePrefabScript(CosmeticCardContext context, QObject* parent = nullptr);
    ~PvPSalePrefabScript() override;

    /// Fills the card with a catalogue or shop item (and the Lego version of an outfit, if any).
    void init(const CosmeticsResponse& saleItem, const std::optional<CosmeticsResponse>& legoVersion, bool useCache,
        bool isSale, bool autoLoad, bool hasVideo);
    /// Fills the card with an upcoming item.
    void init(const CosmeticUpcoming& upcoming, const std::optional<CosmeticUpcoming>& legoVersion, bool useCache,
        bool autoLoad, bool hasVideo);
    /// A tap: loads the icon of a card that waits for one, and opens the detail dialog of a card
    /// that shows one.
    Q_INVOKABLE void clicked();

    [[nodiscard]] bool isWanted(const QString& url) override;
    void onError(const QString& message) override;
    void SpriteLoaded(const QImage& sprite, double width, double height, const QString& loadedUrl) override;

    /// The banners a card shows; other banner texts show only in the detail dialog.
    [[nodiscard]] static bool isCardBanner(const QString& bannerText);
    /// The first 24-character piece of an upcoming item's icon address, split at "/".
    [[nodiscard]] static QString upcomingImageId(const QString& iconAddress);

    [[nodiscard]] static double cardWidth() { return kWidth; }
    [[nodiscard]] static double cardHeight() { return kHeight; }
    void setVisible(bool on);
    [[nodiscard]] bool visible() const { return m_visible; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString priceText() const { return m_priceText; }
    [[nodiscard]] QString priceIconSource() const { return m_priceIconSource; }
    [[nodiscard]] bool priceIconVisible() const { return !m_priceIconSource.isEmpty(); }
    [[nodiscard]] double priceAnchor() const;
    [[nodiscard]] QString bannerText() const { return m_bannerVisible ? m_bannerText : QString(); }
    [[nodiscard]] bool bannerVisible() const { return m_bannerVisible; }
    [[nodiscard]] bool legoBadge() const { return m_legoBadge; }
    [[nodiscard]] bool videoBadge() const { return m_videoBadge; }
    [[nodiscard]] QString backgroundSource() const { return m_backgroundSource; }
    [[nodiscard]] QString rarity() const;
    [[nodiscard]] QString imageSource() const { return m_imageSource; }
    [[nodiscard]] bool loaded() const { return !m_sprite.isNull(); }
    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] bool isSale() const { return m_isSale; }
    [[nodiscard]] bool isUpcoming() const { return m_isUpcoming; }
    [[nodiscard]] bool isSquare() const { return m_isSquare; }
    void setSquare(bool on);
    [[nodiscard]] bool autoLoad() const { return m_autoLoad; }
    [[nodiscard]] bool useCache() const { return m_useCache; }
    [[nodiscard]] bool reUsing() const { return m_reUsing; }

    [[nodiscard]] const std::optional<CosmeticsResponse>& item() const { return m_cr; }
    [[nodiscard]] const std::optional<CosmeticUpcoming>& upcomingItem() const { return m_upcomingItem; }
    [[nodiscard]] QString imgId() const { return m_imgId; }
    [[nodiscard]] QString galleryUrl() const { return m_galleryUrl; }
    [[nodiscard]] QString legoimage() const { return m_legoimage; }
    [[nodiscard]] QString expectedUrl() const { return m_expectedUrl; }
    [[nodiscard]] double spriteWidth() const { return m_width; }
    [[nodiscard]] double spriteHeight() const { return m_height; }

Q_SIGNALS:
    void changed();
    void imageChanged();

private:
    /// Shows the placeholder of a (re)filled card and lets its previous icon go.
    void resetImage();
    void setImageSource(const QString& source);
    /// Asks for the icon: through the cache or downloaded when loading, from the cache alone when
    /// not.
    void requestIcon(bool load);
    void setPriceIcon(const QString& priceIcon);

    CosmeticCardContext m_context;
    std::optional<CosmeticsResponse> m_cr;
    std::optional<CosmeticUpcoming> m_upcomingItem;
    bool m_visible = false;
    bool m_isSale = false;
    bool m_isUpcoming = false;
    bool m_autoLoad = true;
    bool m_useCache = true;
    bool m_isLoading = false;
    bool m_reUsing = false;
    bool m_isSquare = false;
    QString m_imgId;
    QString m_galleryUrl;
    QString m_legoimage;
    QString m_expectedUrl;
    QImage m_sprite;
    double m_width = 0;
    double m_height = 0;
    QString m_title;
    QString m_priceText;
    QString m_priceIconSource;
    QString m_bannerText;
    bool m_bannerVisible = false;
    bool m_legoBadge = false;
    bool m_videoBadge = false;
    QString m_backgroundSource;
    QString m_imageSource;
    bool m_heldSource = false;
};

} // namespace lantern
