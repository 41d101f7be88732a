#pragma once

#include "app/Panel.h"
#include "images/ImageCacheRequester.h"
#include "pvp/cosmetics/CosmeticDetailOpener.h"
#include "pvp/cosmetics/Records.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

namespace lantern {

class Clock;
class CosmeticArt;
class CosmeticPictures;
class Device;
class AnalyticsGateway;
class HttpClient;
class Scheduler;
class Settings;
class YoutubeRepoScript;

/// The cosmetic detail dialog, one view reused for every item: the card's picture enlarged and
/// then replaced by the high-resolution one, alternating with the Lego version while the dialog
/// is open; the name on the rarity's colours, description, shop banner and how often and how
/// long ago the item was in the shop; the video button; and sharing with a choice of messages.
/// Answers that arrive for an item the player has moved on from are ignored.
class QuickImageDialogScript : public QObject, public ImageCacheRequester, public CosmeticDetailOpener {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the detail dialog")
    Q_PROPERTY(QString title READ title NOTIFY itemChanged)
    Q_PROPERTY(QColor titleColor READ titleColor NOTIFY itemChanged)
    Q_PROPERTY(QString backgroundSource READ backgroundSource NOTIFY itemChanged)
    Q_PROPERTY(QString description READ description NOTIFY itemChanged)
    Q_PROPERTY(bool descriptionVisible READ descriptionVisible NOTIFY itemChanged)
    Q_PROPERTY(QColor descriptionColor READ descriptionColor NOTIFY itemChanged)
    Q_PROPERTY(QString bannerText READ bannerText NOTIFY itemChanged)
    Q_PROPERTY(bool bannerVisible READ bannerVisible NOTIFY itemChanged)
    Q_PROPERTY(QString historyText READ historyText NOTIFY historyChanged)
    Q_PROPERTY(bool historyVisible READ historyVisible NOTIFY historyChanged)
    Q_PROPERTY(bool videoVisible READ videoVisible NOTIFY itemChanged)
    Q_PROPERTY(bool shareVisible READ shareVisible NOTIFY itemChanged)
    Q_PROPERTY(QStringList shareOptions READ shareOptions NOTIFY itemChanged)
    Q_PROPERTY(int selectedOption READ selectedOption WRITE setSelectedOption NOTIFY selectionChanged)
    Q_PROPERTY(QString imageSource READ imageSource NOTIFY imageChanged)
    Q_PROPERTY(double imageWidth READ imageWidth NOTIFY imageChanged)
    Q_PROPERTY(double imageHeight READ imageHeight NOTIFY imageChanged)
    Q_PROPERTY(bool showingLego READ showingLego NOTIFY imageChanged)
    Q_PROPERTY(bool highResolution READ highResolution NOTIFY imageChanged)
    Q_PROPERTY(lantern::Panel* panel READ panel CONSTANT)
public:
    static constexpr double kMinWidth = 750;
    static constexpr double kMaxWidth = 1000;
    static constexpr double kMaxWidthWide = 900;
    static constexpr double kEnlarge = 1.25;
    static constexpr int kLegoDelayMs = 4000;
    static constexpr int kNormalDelayMs = 3000;
    static constexpr const char* kHistorySetting = "historyUrl";
    static constexpr const char* kSharingSetting = "cosmeticShareUrl";
    static constexpr const char* kBetterImageFailed = "Failed to load a better image.";
    static constexpr const char* kDefaultSubject = "Check out this Skarveld Cosmetic!";

    /// The share messages; a message's position is its id in the shared link.
    [[nodiscard]] static const QStringList& messages();

    /// The services the dialog uses beyond the pictures.
    struct Services {
        Clock& clock;
        Scheduler& scheduler;
        HttpClient& http;
        const Settings& settings;
        Device& device;
        AnalyticsGateway& analytics;
    };

    QuickImageDialogScript(Services services, CosmeticPictures& pictures, const CosmeticArt& art,
        YoutubeRepoScript& videos, Panel* panel = nullptr, QObject* parent = nullptr);
    ~QuickImageDialogScript() override;

    /// The panel the dialog opens as (given once, before any view shows it).
    void setPanel(Panel* panel);

    /// The window's size in layout units; a window less than 1.5 times as high as wide shows
    /// pictures at most 900 wide from then on.
    Q_INVOKABLE void setScreenSize(double width, double height);

    void Show(const QImage& sprite, double width, double height, const QString& featuredImage, bool isSale,
        bool isUpcoming, const QString& imgId, const std::optional<CosmeticsResponse>& cosmeticItem,
        const std::optional<CosmeticUpcoming>& upcomingItem, const QString& legoIcon) override;
    void SetShopDate(const QString& date) override { m_shopDate = date; }

    Q_INVOKABLE void YoutubeClick();
    Q_INVOKABLE void Share();
    Q_INVOKABLE void CloseDialog();

    [[nodiscard]] bool isWanted(const QString& url) override;
    void onError(const QString& message) override;
    void SpriteLoaded(const QImage& sprite, double width, double height, const QString& loadedUrl) override;

    /// The id of the selected share message; 0 when none is selected.
    [[nodiscard]] int getMessageId() const;
    [[nodiscard]] bool isValidForShare() const;
    /// The link a share sends: the sharing page, kind (2 upcoming, 1 otherwise), message id, item.
    [[nodiscard]] QString shareLink() const;
    [[nodiscard]] QString shareSubject() const;

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QColor titleColor() const { return m_titleColor; }
    [[nodiscard]] QString backgroundSource() const { return m_backgroundSource; }
    [[nodiscard]] QString description() const { return m_description; }
    [[nodiscard]] bool descriptionVisible() const { return m_descriptionVisible; }
    [[nodiscard]] QColor descriptionColor() const { return m_descriptionColor; }
    [[nodiscard]] QString bannerText() const { return m_bannerText; }
    [[nodiscard]] bool bannerVisible() const { return m_bannerVisible; }
    [[nodiscard]] QString historyText() const { return m_historyText; }
    [[nodiscard]] bool historyVisible() const { return m_historyVisible; }
    [[nodiscard]] bool videoVisible() const { return m_videoVisible; }
    [[nodiscard]] bool shareVisible() const { return m_shareVisible; }
    [[nodiscard]] QStringList shareOptions() const { return m_options; }
    [[nodiscard]] int selectedOption() const { return m_selected; }
    void setSelectedOption(int index);
    [[nodiscard]] QString imageSource() const { return m_imageSource; }
    [[nodiscard]] double imageWidth() const { return m_imageWidth; }
    [[nodiscard]] double imageHeight() const { return m_imageHeight; }
    [[nodiscard]] bool showingLego() const { return m_showingLego; }
    [[nodiscard]] bool highResolution() const { return m_highResolution; }
    [[nodiscard]] Panel* panel() const;
    [[nodiscard]] bool isOpen() const { return m_open; }
    [[nodiscard]] double maxWidth() const { return m_maxWidth; }
    [[nodiscard]] QString shopDate() const { return m_shopDate; }
    [[nodiscard]] bool legoAlternating() const { return m_legoTimer != 0; }
    [[nodiscard]] const std::optional<SimpleYTEntry>& simpleEntry() const { return m_simpleEntry; }
    [[nodiscard]] const std::optional<SimpleYTEntry>& showcaseEntry() const { return m_showcaseEntry; }
    [[nodiscard]] const std::optional<EmoteEntry>& emoteEntry() const { return m_emoteEntry; }

Q_SIGNALS:
    void itemChanged();
    void historyChanged();
    void selectionChanged();
    void imageChanged();

private:
    QCoro::Task<> FetchHistory(HistoryRequest request);
    void setupDD();
    void showHistory(int occurrences, qint64 days, const QString& rarity);
    void lookUpVideos(const CosmeticsResponse& item);
    /// Shows one of the two pictures at the given size, keeping its image source for the view.
    void showPicture(bool lego);
    void setNormal(const QImage& sprite, double width, double height);
    void swapToLego();
    void swapBackToNormal();
    void stopAlternation();
    void releasePictures();
    void closed();

    Services m_s;
    CosmeticPictures& m_pictures;
    const CosmeticArt& m_art;
    YoutubeRepoScript& m_videos;
    QPointer<Panel> m_panel;

    double m_maxWidth = kMaxWidth;
    QString m_currentGallery;
    QString m_urlLoading;
    QString m_legoIcon;
    bool m_isSale = false;
    bool m_isUpcoming = false;
    QString m_imgId;
    std::optional<SimpleYTEntry> m_simpleEntry;
    std::optional<SimpleYTEntry> m_showcaseEntry;
    std::optional<EmoteEntry> m_emoteEntry;
    QString m_shopDate;
    std::optional<CosmeticsResponse> m_cosmeticItem;
    std::optional<CosmeticUpcoming> m_upcomingItem;
    bool m_open = false;
    // Counts up with every item shown; late answers carry an older count.
    quint64 m_generation = 0;

    QImage m_normalSprite;
    QImage m_legoSprite;
    QString m_normalSource;
    QString m_legoSource;
    double m_normalWidth = 0;
    double m_normalHeight = 0;
    quint64 m_legoTimer = 0;

    QString m_title;
    QColor m_titleColor;
    QString m_backgroundSource;
    QString m_description;
    bool m_descriptionVisible = false;
    QColor m_descriptionColor;
    QString m_bannerText;
    bool m_bannerVisible = false;
    QString m_historyText;
    bool m_historyVisible = false;
    bool m_videoVisible = false;
    bool m_shareVisible = false;
    QStringList m_options;
    int m_selected = 0;
    QString m_imageSource;
    double m_imageWidth = 0;
    double m_imageHeight = 0;
    bool m_showingLego = false;
    bool m_highResolution = false;
};

} // namespace lantern
