/*
 * Shows one cosmetic at a time in a reused dialog, together with its videos, shop history and
 * share text. Show resets the state left by the previous item, puts up the card's picture at once
 * and then asks for the large picture, the Lego picture and sometimes the history. Those answers
 * arrive later: pictures are matched to the item by address in SpriteLoaded, history by the
 * generation count and the item's name. A pair of timer callbacks then swaps the two pictures
 * until the panel closes. Image sources come from the picture store's hold and are given back with
 * release.
 */
#include "pvp/cosmetics/QuickImageDialogScript.h"

#include "app/Panel.h"
#include "platform/AnalyticsGateway.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"
#include "pvp/cosmetics/CosmeticArt.h"
#include "pvp/cosmetics/CosmeticHistoryLine.h"
#include "pvp/cosmetics/CosmeticPictures.h"
#include "pvp/cosmetics/YoutubeRepoScript.h"

#include <QUrl>
#include <cmath>

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("cosmetics");

    /// Both sides scaled by the same factor and cut to whole units.
    void scaleTo(double factor, double& width, double& height)
    {
        width = std::trunc(width * factor);
        height = std::trunc(height * factor);
    }

} // namespace

// setupDD picks messages by position and getMessageId sends the position in the link, so
// reordering or inserting entries changes both. New messages belong at the end.
const QStringList& QuickImageDialogScript::messages()
{
    static const QStringList list = {
        QStringLiteral("No Sharing Message"),
        QStringLiteral("Check out this upcoming cosmetic!"),
        QStringLiteral("I want this one!"),
        QStringLiteral("This is my favorite"),
        QStringLiteral("Please buy this for me"),
        QStringLiteral("Can't wait to get this one"),
        QStringLiteral("This is what you see when I take you out"),
        QStringLiteral("This is something you would use"),
        QStringLiteral("Is on sale today!"),
    };
    return list;
}

QuickImageDialogScript::QuickImageDialogScript(Services services, CosmeticPictures& pictures, const CosmeticArt& art,
    YoutubeRepoScript& videos, Panel* panel, QObject* parent)
    : QObject(parent)
    , m_s(services)
    , m_pictures(pictures)
    , m_art(art)
    , m_videos(videos)
{
    setPanel(panel);
}

void QuickImageDialogScript::setPanel(Panel* panel)
{
    // Without this, closing a panel that was replaced would still stop the alternation of the new
    // one.
    if (m_panel) {
        disconnect(m_panel, nullptr, this, nullptr);
    }
    m_panel = panel;
    if (m_panel) {
        // Back closes the panel without this dialog's close button; the alternation stops either way.
        connect(m_panel, &Panel::closed, this, &QuickImageDialogScript::closed);
    }
}

QuickImageDialogScript::~QuickImageDialogScript()
{
    // The timer callback captures this, so it has to be cancelled before the object goes away.
    stopAlternation();
    releasePictures();
}

Panel* QuickImageDialogScript::panel() const
{
    return m_panel.data();
}

void QuickImageDialogScript::setScreenSize(double width, double height)
{
    // The limit applies to pictures sized after this call. A 1200 x 1600 window has ratio 1.33 and
    // gets 900; 1080 x 1920 has 1.78 and keeps the current limit. The width check avoids dividing
    // by zero.
    if (width > 0 && height / width < 1.5) {
        m_maxWidth = kMaxWidthWide;
    }
}

void QuickImageDialogScript::Show(const QImage& sprite, double width, double height, const QString& featuredImage,
    bool isSale, bool isUpcoming, const QString& imgId, const std::optional<CosmeticsResponse>& cosmeticItem,
    const std::optional<CosmeticUpcoming>& upcomingItem, const QString& legoIcon)
{
    // Raised before anything else so that a history answer still on its way for the previous item
    // no longer matches.
    ++m_generation;
    stopAlternation();
    releasePictures();
    m_isSale = isSale;
    m_isUpcoming = isUpcoming;
    m_imgId = imgId;
    m_legoIcon = legoIcon;
    m_cosmeticItem = cosmeticItem;
    // At most one of the two items is kept, and the catalogue item wins when both are given.
    m_upcomingItem = cosmeticItem ? std::nullopt : upcomingItem;
    m_simpleEntry.reset();
    m_emoteEntry.reset();
    m_showcaseEntry.reset();
    m_bannerVisible = false;
    m_bannerText.clear();
    m_historyVisible = false;
    m_historyText.clear();
    m_description.clear();
    m_descriptionVisible = false;
    m_currentGallery = featuredImage;
    m_urlLoading.clear();
    m_highResolution = false;

    const QString name = m_cosmeticItem ? m_cosmeticItem->name : (m_upcomingItem ? m_upcomingItem->name : QString());
    const QString rarity
        = m_cosmeticItem ? m_cosmeticItem->rarity : (m_upcomingItem ? m_upcomingItem->rarity : QString());
    m_title = name;
    m_backgroundSource = m_art.rarityCard(rarity);
    m_titleColor = QColor();
    m_descriptionColor = QColor();

    m_shareVisible = !m_imgId.isEmpty() && isValidForShare();
    // Needs m_isSale and m_isUpcoming from above, since they decide which messages are offered and
    // which is preselected.
    setupDD();

    // The card's size grows by a quarter and is then held between the limits. A 400 x 400 card
    // becomes 500 x 500, which is under 750, so it is scaled by 1.5 to 750 x 750.
    double w = width * kEnlarge;
    double h = height * kEnlarge;
    if (w > m_maxWidth) {
        scaleTo(m_maxWidth / w, w, h);
    }
    if (w > 0 && w < kMinWidth) {
        scaleTo(kMinWidth / w, w, h);
    }
    // Comes before the requests below, so the small card picture cannot overwrite a large one that
    // has already been delivered.
    setNormal(sprite, w, h);

    // An address of 10 characters or fewer is not requested, and the card's picture stays.
    if (featuredImage.size() > 10) {
        m_urlLoading = featuredImage;
        m_pictures.request(CosmeticPictures::Kind::Uncached, featuredImage, this);
    }
    if (legoIcon.size() > 10) {
        m_pictures.request(CosmeticPictures::Kind::Uncached, legoIcon, this);
    }

    m_videoVisible = false;
    if (m_cosmeticItem) {
        const CosmeticsResponse& item = *m_cosmeticItem;
        // The text "false" stands for no description. In that case the title keeps the invalid
        // default colour too, because both colours are set here.
        if (item.description != QLatin1String("false")) {
            m_description = item.description;
            m_descriptionVisible = true;
            m_descriptionColor = m_art.rarityColor(item.rarity);
            m_titleColor = m_descriptionColor;
        }
        lookUpVideos(item);
        if (item.bannerText.size() > 1 && item.bannerText != QLatin1String("false")) {
            m_bannerText = item.bannerText;
            m_bannerVisible = true;
        }
        // An item on sale brings its own history, measured against the shop date, so no request is
        // needed. Others ask the server, but only when priced in vbucks.
        if (m_isSale) {
            if (const auto days = CosmeticHistoryLine::daysBeforeShop(item.history, m_shopDate)) {
                showHistory(item.history.occurrences, *days, item.rarity);
            }
        } else if (item.priceIcon == QLatin1String("vbucks")) {
            // The task is not awaited: the dialog opens while the request runs, and the history
            // line appears when the answer comes.
            FetchHistory(HistoryRequest { item.name, item.type });
        }
    } else if (m_upcomingItem) {
        m_simpleEntry = m_videos.GetCosmeticEntry(*m_upcomingItem);
        m_titleColor = m_art.rarityColor(m_upcomingItem->rarity);
        m_videoVisible = m_simpleEntry.has_value();
    }
    Q_EMIT itemChanged();
    Q_EMIT historyChanged();

    m_open = true;
    if (m_panel) {
        m_panel->open();
    }
}

// Relies on Show having cleared all three entries. Emotes have an entry type of their own and skip
// the rest. For an outfit the showcase is the second video, or takes the first place when there is
// no ordinary entry.
void QuickImageDialogScript::lookUpVideos(const CosmeticsResponse& item)
{
    if (item.type == QLatin1String("emote")) {
        m_emoteEntry = m_videos.GetEmoteEntry(item);
        m_videoVisible = m_emoteEntry.has_value();
        return;
    }
    m_simpleEntry = m_videos.GetCosmeticEntry(item);
    m_videoVisible = m_simpleEntry.has_value();
    if (item.type == QLatin1String("outfit")) {
        const auto showcase = m_videos.GetShowcaseEntry(item);
        if (m_simpleEntry) {
            m_showcaseEntry = showcase;
        } else {
            m_simpleEntry = showcase;
            m_videoVisible = showcase.has_value();
        }
    }
}

void QuickImageDialogScript::showHistory(int occurrences, qint64 days, const QString& rarity)
{
    m_historyText = CosmeticHistoryLine::text(occurrences, days, m_art.rarityColorData(rarity).color);
    m_historyVisible = true;
    Q_EMIT historyChanged();
}

// The request is taken by value so that it lives in the coroutine while the caller goes on. Each
// failure path leaves the history line hidden, as Show left it.
QCoro::Task<> QuickImageDialogScript::FetchHistory(HistoryRequest request)
{
    // The dialog may be destroyed during the wait, so this guard is tested before any member is
    // touched again.
    QPointer<QuickImageDialogScript> self(this);
    const quint64 generation = m_generation;
    const HttpHeaders headers {
        { QByteArrayLiteral("accept"), QByteArrayLiteral("application/json; charset=UTF-8") },
        { QByteArrayLiteral("content-type"), QByteArrayLiteral("application/json; charset=UTF-8") },
    };
    const HttpResponse response
        = co_await m_s.http.post(m_s.settings.get(QString::fromLatin1(kHistorySetting)), encodeJson(request), headers);
    if (!self) {
        co_return;
    }
    if (!response.ok()) {
        Log::warning(kCategory, QStringLiteral("History request failed: ") + response.error);
        co_return;
    }
    QString error;
    const auto answer = decodeJson<HistoryResponse>(response.body, &error);
    if (!answer) {
        Log::warning(kCategory, QStringLiteral("History answer unreadable: ") + error);
        co_return;
    }
    // The player may have moved on to another item while the answer was on its way.
    if (answer->occurrences <= 0 || generation != m_generation || !m_cosmeticItem || m_isSale
        || m_cosmeticItem->name != answer->name) {
        co_return;
    }
    const auto days = CosmeticHistoryLine::daysSince(answer->lastSeen, m_s.clock.now());
    if (!days) {
        Log::warning(kCategory, QStringLiteral("History date unreadable: ") + answer->lastSeen);
        co_return;
    }
    showHistory(answer->occurrences, *days, m_cosmeticItem->rarity);
}

// Both addresses belong to the item now shown, so a picture for an earlier item with other
// addresses is refused. The empty checks keep an empty address from matching an unset one.
bool QuickImageDialogScript::isWanted(const QString& url)
{
    return (!m_urlLoading.isEmpty() && url == m_urlLoading) || (!m_legoIcon.isEmpty() && url == m_legoIcon);
}

void QuickImageDialogScript::onError(const QString& message)
{
    Q_UNUSED(message)
    Log::warning(kCategory, QString::fromLatin1(kBetterImageFailed));
}

void QuickImageDialogScript::SpriteLoaded(const QImage& sprite, double width, double height, const QString& loadedUrl)
{
    if (!m_currentGallery.isEmpty() && loadedUrl == m_currentGallery) {
        double w = width;
        double h = height;
        // Unlike in Show, the picture is brought to exactly the maximum width, up or down: 512 x
        // 512 becomes 1000 x 1000 at the default limit.
        if (w > 0) {
            scaleTo(m_maxWidth / w, w, h);
        }
        // Set before setNormal, whose imageChanged signal also announces this flag.
        m_highResolution = true;
        setNormal(sprite, w, h);
        return;
    }
    if (!m_legoIcon.isEmpty() && loadedUrl == m_legoIcon) {
        m_legoSprite = sprite;
        if (!m_legoSource.isEmpty()) {
            m_pictures.release(m_legoSource);
        }
        m_legoSource = m_pictures.hold(sprite);
        // The alternation runs only while the dialog is open.
        if (m_open) {
            // A running chain is cancelled first; otherwise two chains would swap the picture and
            // only the newer could be stopped.
            stopAlternation();
            m_legoTimer = m_s.scheduler.callLater(kLegoDelayMs, [this] { swapToLego(); });
        }
    }
}

void QuickImageDialogScript::setNormal(const QImage& sprite, double width, double height)
{
    if (!m_normalSource.isEmpty()) {
        m_pictures.release(m_normalSource);
    }
    m_normalSprite = sprite;
    m_normalSource = sprite.isNull() ? QString() : m_pictures.hold(sprite);
    m_normalWidth = width;
    m_normalHeight = height;
    // Keeps whichever picture is on view, so a large picture arriving during the Lego phase is not
    // shown until the swap back.
    showPicture(m_showingLego);
}

void QuickImageDialogScript::showPicture(bool lego)
{
    // A request for the Lego picture falls back to the normal one while none is held.
    m_showingLego = lego && !m_legoSource.isEmpty();
    if (m_showingLego) {
        // The Lego picture takes the width the item's picture has, at its own proportions.
        m_imageWidth = m_normalWidth;
        // Multiplying the double first avoids integer division: width 1000 with a 400 x 300 Lego
        // picture gives height 750.
        m_imageHeight = m_legoSprite.width() > 0
            ? std::trunc(m_normalWidth * m_legoSprite.height() / m_legoSprite.width())
            : m_normalHeight;
        m_imageSource = m_legoSource;
    } else {
        m_imageWidth = m_normalWidth;
        m_imageHeight = m_normalHeight;
        m_imageSource = m_normalSource;
    }
    Q_EMIT imageChanged();
}

// Each swap schedules the opposite one: Lego stays for 3 seconds, normal for 4. The newest timer
// id replaces the old one, so stopAlternation can end the chain at either point.
void QuickImageDialogScript::swapToLego()
{
    showPicture(true);
    m_legoTimer = m_s.scheduler.callLater(kNormalDelayMs, [this] { swapBackToNormal(); });
}

void QuickImageDialogScript::swapBackToNormal()
{
    showPicture(false);
    m_legoTimer = m_s.scheduler.callLater(kLegoDelayMs, [this] { swapToLego(); });
}

void QuickImageDialogScript::stopAlternation()
{
    if (m_legoTimer != 0) {
        m_s.scheduler.cancel(m_legoTimer);
        m_legoTimer = 0;
    }
}

// Emits nothing itself; in Show the following setNormal announces the change. Clearing
// m_showingLego makes the next item start with its own picture.
void QuickImageDialogScript::releasePictures()
{
    for (QString* source : { &m_normalSource, &m_legoSource }) {
        if (!source->isEmpty()) {
            m_pictures.release(*source);
            source->clear();
        }
    }
    m_normalSprite = QImage();
    m_legoSprite = QImage();
    m_showingLego = false;
    m_imageSource.clear();
}

// Can run twice for one closing, directly from CloseDialog and through the panel's signal. The
// second run finds no timer and no Lego picture, so it changes nothing.
void QuickImageDialogScript::closed()
{
    m_open = false;
    stopAlternation();
    if (m_showingLego) {
        showPicture(false);
    }
}

void QuickImageDialogScript::CloseDialog()
{
    closed();
    if (m_panel) {
        m_panel->close();
    }
}

// List positions differ from message ids. On sale the order is 0, 8, 4, 2, 3, 5, 6, 7, so choosing
// index 2 means message 4. An upcoming item starts at index 1, others at "No Sharing Message".
void QuickImageDialogScript::setupDD()
{
    const QStringList& all = messages();
    m_options = { all[0] };
    if (m_isSale) {
        m_options << all[8] << all[4];
    } else if (m_isUpcoming) {
        m_options << all[1];
    } else {
        m_options << all[4];
    }
    m_options << all[2] << all[3] << all[5] << all[6] << all[7];
    m_selected = m_isUpcoming ? 1 : 0;
    Q_EMIT selectionChanged();
}

void QuickImageDialogScript::setSelectedOption(int index)
{
    if (index >= 0 && index < m_options.size() && index != m_selected) {
        m_selected = index;
        Q_EMIT selectionChanged();
    }
}

int QuickImageDialogScript::getMessageId() const
{
    // Finds the id by text, which works because the messages are all different. An index outside
    // the options gives an empty text, which is not found and counts as 0.
    const int id = int(messages().indexOf(m_options.value(m_selected)));
    return id < 0 ? 0 : id;
}

bool QuickImageDialogScript::isValidForShare() const
{
    return !m_s.device.osDescription().contains(QLatin1String("API-26"));
}

QString QuickImageDialogScript::shareLink() const
{
    // An upcoming item "a b" with message 1 adds "2-1-a%20b" to the configured address.
    const int kind = m_isUpcoming ? 2 : 1;
    // The id comes from the catalogue or the shop; encoding keeps it inside the link's query.
    return m_s.settings.get(QString::fromLatin1(kSharingSetting)) + QString::number(kind) + QLatin1Char('-')
        + QString::number(getMessageId()) + QLatin1Char('-') + QString::fromLatin1(QUrl::toPercentEncoding(m_imgId));
}

QString QuickImageDialogScript::shareSubject() const
{
    // Message 0 is a label for the list, so the default subject is sent in its place.
    return getMessageId() == 0 ? QString::fromLatin1(kDefaultSubject) : m_options.value(m_selected);
}

void QuickImageDialogScript::Share()
{
    m_s.analytics.Analytic(QStringLiteral("ShareCosmetic"), QStringLiteral("sharing"), m_imgId);
    m_s.device.share(QString(), shareLink(), shareSubject());
}

void QuickImageDialogScript::YoutubeClick()
{
    // An emote entry and a simple entry are not both set for one item. The showcase passed along
    // may be empty.
    if (m_emoteEntry) {
        m_videos.Clicked(*m_emoteEntry);
    } else if (m_simpleEntry) {
        m_videos.Clicked(m_simpleEntry, m_showcaseEntry);
    }
}

} // namespace lantern
