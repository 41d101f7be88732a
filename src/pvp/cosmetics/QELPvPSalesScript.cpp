/*
 * Loads the item shop over HTTP and turns the answer into one group of cards per section. The
 * first show() or a refresh() clears the page and starts a request; its JSON is decoded, checked
 * and laid out, and the new groups then replace the old. Loads are numbered by m_generation, so a
 * coroutine that wakes after a newer load has begun, or after the object is gone, ends without
 * touching anything. Views follow through the status, button and content signals.
 */
#include "pvp/cosmetics/QELPvPSalesScript.h"

#include "app/Panel.h"
#include "platform/AnalyticsGateway.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"
#include "pvp/cosmetics/CosmeticDetailOpener.h"
#include "pvp/cosmetics/SalesGroupPrefabScript.h"
#include "pvp/cosmetics/ShopNotifications.h"

#include <QSet>
#include <memory>

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("shop");

    void logLine(const QString& text)
    {
        Log::debug(kCategory, text);
    }

    /// The shop's items once each, featured first: an id that comes twice is one item, shown
    /// where its first record is.
    std::vector<CosmeticsResponse> workingList(const ShopData& shop)
    {
        std::vector<CosmeticsResponse> items;
        items.reserve(shop.featured.size() + shop.daily.size());
        QSet<QString> seen;
        // Featured A, B and daily B, C give A, B, C.
        for (const auto* list : { &shop.featured, &shop.daily }) {
            for (const CosmeticsResponse& item : *list) {
                if (!seen.contains(item.id)) {
                    seen.insert(item.id);
                    items.push_back(item);
                }
            }
        }
        return items;
    }

    /// A section that lists every item of one of the shop's lists.
    ShopSection sectionOf(const QString& name, const std::vector<CosmeticsResponse>& items)
    {
        ShopSection section;
        section.displayName = name;
        for (const CosmeticsResponse& item : items) {
            // Only ids are stored; GetSectionItems finds the records later, so an item in both
            // lists ends up under Featured alone.
            section.items.push_back(item.id);
        }
        return section;
    }

} // namespace

// The last update starts an hour in the past, so a refresh guard of up to an hour lets the first
// load through.
QELPvPSalesScript::QELPvPSalesScript(Services services, const YoutubeRepoScript& videos, CosmeticCardContext cards,
    ShopNotifications& notifications, QObject* parent)
    : QObject(parent)
    , m_s(services)
    , m_videos(videos)
    , m_cards(cards)
    , m_notifications(notifications)
    , m_lastUpdate(services.clock.now().addSecs(-3600))
{
}

QELPvPSalesScript::~QELPvPSalesScript()
{
    // Makes any load or delay still waiting out of date.
    ++m_generation;
    // The groups are created without being given a parent, so the current ones are deleted here.
    qDeleteAll(m_groups);
}

void QELPvPSalesScript::setPanel(Panel* panel)
{
    m_panel = panel;
}

void QELPvPSalesScript::show()
{
    // Only the first opening loads by itself; later ones show what is there until refresh() is
    // called.
    if (m_firstShow) {
        m_firstShow = false;
        refresh();
    }
    if (m_panel) {
        m_panel->open();
    }
}

void QELPvPSalesScript::refresh()
{
    // m_lastUpdate moves only when a load succeeds, so a failed load can be retried at once. A
    // refresh exactly kRefreshGuardMs after the last good load is allowed.
    if (m_s.clock.now().addMSecs(-kRefreshGuardMs) < m_lastUpdate) {
        setStatus(QString::fromLatin1(kWait));
        return;
    }
    clearContent();
    setStatus(QString::fromLatin1(kRefreshing));
    // The task is not awaited: it runs on by itself and reports through signals.
    getNewValuesSKBR();
    m_s.analytics.Analytic(QStringLiteral("ViewStore"), QStringLiteral("type"), QStringLiteral("PvP"));
}

QString QELPvPSalesScript::endpoint() const
{
    // A stored address takes precedence over the one in the settings; an empty one counts as not
    // set.
    const QString override = m_s.prefs.getString(QString::fromLatin1(kOverrideKey));
    return override.isEmpty() ? m_s.settings.get(QString::fromLatin1(kApiUrlSetting)) : override;
}

QCoro::Task<> QELPvPSalesScript::getNewValuesSKBR()
{
    // Both are needed after the wait: the pointer tells whether the object still exists, the
    // number whether this is still the latest load.
    QPointer<QELPvPSalesScript> self(this);
    const quint64 generation = ++m_generation;
    logLine(QStringLiteral("Getting New Values"));
    setButtons(false, false, true);
    const HttpHeaders headers { { QByteArrayLiteral("x-api-key"),
        m_s.settings.get(QString::fromLatin1(kApiKeySetting)).toUtf8() } };
    const HttpResponse response = co_await m_s.http.get(endpoint(), headers);
    // The pointer is tested first because m_generation belongs to the object. A stale load leaves
    // the buttons alone, as they now show the newer load's state.
    if (!self || generation != m_generation) {
        co_return;
    }
    logLine(QStringLiteral("WWW Complete"));
    if (!response.ok()) {
        // A server's error page can be long; the status line keeps its start.
        setStatus(QStringLiteral("ERROR: ") + response.error + QStringLiteral(" | ")
            + response.text().left(kStatusBodyLimit));
    } else {
        ProcessjsonSKBR(response.body);
    }
    // Refresh comes back whatever the outcome. Share keeps its value: switched on by a successful
    // ProcessjsonSKBR, otherwise still off from the start of the load.
    setButtons(true, m_shareVisible, false);
}

bool QELPvPSalesScript::ProcessjsonSKBR(const QByteArray& data)
{
    // Passing the current list hides the groups without deleting them, since setContent deletes
    // only those missing from the new list.
    setContent(m_groups, false);
    QString error;
    const auto response = decodeJson<ShopResponse>(data, &error);
    if (!response) {
        logLine(QStringLiteral("Unable to read the shop: ") + error);
        setStatus(QStringLiteral("ERROR: The item shop sent an answer that could not be read."));
        logNextFrame(QStringLiteral("Process SKBR Json Done."));
        return false;
    }
    logLine(QStringLiteral("Status: ") + QString::number(response->status));
    // This status is a field inside the JSON, checked separately from the HTTP result.
    if (response->status != 200) {
        m_s.analytics.Analytic(QStringLiteral("SKBR Failed"), QStringLiteral("status"), response->status);
        // The provider's own reason (a wrong key, say) is a server text: shown plainly and cut short.
        const QString reason = response->error.trimmed().left(kStatusBodyLimit);
        // Status 403 with the reason "Invalid key" reads "ERROR: The item shop answered with
        // status 403. Invalid key". The number is filled in before the reason is added, so a
        // percent sign in the server's text is not taken for a placeholder.
        setStatus(QStringLiteral("ERROR: The item shop answered with status %1.").arg(response->status)
            + (reason.isEmpty() ? QString() : QLatin1Char(' ') + reason));
        logNextFrame(QStringLiteral("Process SKBR Json Done."));
        return false;
    }

    const ShopData& shop = response->data;
    std::vector<CosmeticsResponse> items = workingList(shop);
    std::vector<ShopSection> sections = shop.sections;
    if (sections.empty()) {
        // Without sections the shop still has its two lists.
        sections
            = { sectionOf(QStringLiteral("Featured"), shop.featured), sectionOf(QStringLiteral("Daily"), shop.daily) };
    }
    // The new groups replace the old ones at once, so no group of an earlier load stays among them.
    QList<QObject*> groups;
    ContentBox content { kGroupsLayout, {}, 0, 0 };
    for (const ShopSection& section : sections) {
        auto* group = new SalesGroupPrefabScript(m_s.prefs, m_videos, m_cards);
        // Takes the found records out of `items`, so the order of the sections decides who gets an
        // item named twice. A section with no records left still gets its group, with an empty
        // list.
        group->init(section.displayName, GetSectionItems(section, items));
        groups.append(group);
        content.children.push_back({ group->height(), true });
    }
    // The page height comes from the groups' own heights, so it is worked out once all of them are
    // filled.
    m_contentHeight = SizeHelper::AdjustHeight(content);
    setContent(groups, true);
    logLine(QStringLiteral("Total Count: ") + QString::number(shop.featured.size() + shop.daily.size()));
    setStatus({});
    // Starts the refresh guard anew and gives the time shown by lastUpdateText().
    m_lastUpdate = m_s.clock.now();
    m_loaded = true;
    m_notifications.ShowShopDialog();
    m_shopDate = shop.date;
    if (m_cards.detail) {
        m_cards.detail->SetShopDate(shop.date);
    }
    // setContent signalled before the update time, the loaded flag and the shop date were set, so
    // views are told again.
    Q_EMIT contentChanged();
    DelayedSAC();
    // Changes only the share button; getNewValuesSKBR sets refresh and busy when this returns.
    setButtons(m_refreshVisible, isValidForShare(), m_busy);
    logNextFrame(QStringLiteral("Process SKBR Json Done."));
    return true;
}

std::vector<CosmeticsResponse> QELPvPSalesScript::GetSectionItems(
    const ShopSection& section, std::vector<CosmeticsResponse>& items)
{
    std::vector<CosmeticsResponse> result;
    for (const QString& id : section.items) {
        const auto it
            = std::find_if(items.begin(), items.end(), [&](const CosmeticsResponse& item) { return item.id == id; });
        if (it != items.end()) {
            // Moved out and then erased, so no later section finds it. With items 1, 2, 3 and
            // sections 1, 2 and 2, 3, the first gets 1 and 2, the second only 3. The result
            // follows the section's order, and unknown ids are skipped.
            result.push_back(std::move(*it));
            items.erase(it);
        }
    }
    return result;
}

QCoro::Task<> QELPvPSalesScript::DelayedSAC()
{
    QPointer<QELPvPSalesScript> self(this);
    // Takes the current number without raising it: a refresh during the delay raises it, and this
    // wait then cannot bring back what clearContent has hidden.
    const quint64 generation = m_generation;
    co_await m_s.scheduler.sleep(kSecondaryDelayMs);
    if (!self || generation != m_generation) {
        co_return;
    }
    m_secondaryVisible = true;
    Q_EMIT secondaryChanged();
}

bool QELPvPSalesScript::isValidForShare() const
{
    // An "API-26" anywhere in the system's description turns sharing off.
    return !m_s.device.osDescription().contains(QLatin1String("API-26"));
}

void QELPvPSalesScript::ShareShop()
{
    m_s.analytics.Analytic(QStringLiteral("ShareShop"));
    const QString text = QString::fromLatin1(kShareText);
    m_s.device.share(text, m_s.settings.get(QString::fromLatin1(kShareUrlSetting)), text);
}

void QELPvPSalesScript::toggleNotifications()
{
    m_notifications.ToggleBRItemShopSub();
    // The subscription state is read from m_notifications, so views are told to ask again.
    Q_EMIT buttonsChanged();
}

bool QELPvPSalesScript::shopSubscribed() const
{
    return m_notifications.isShopSubscribed();
}

void QELPvPSalesScript::clearContent()
{
    m_secondaryVisible = false;
    Q_EMIT secondaryChanged();
    // Zeroed before setContent, whose signal then announces both the height and the empty list.
    m_contentHeight = 0;
    setContent({}, false);
}

void QELPvPSalesScript::setContent(QList<QObject*> groups, bool visible)
{
    // The old list is copied before the new one replaces it, so the signal goes out with the new
    // groups in place and the leftovers are dealt with afterwards.
    const QList<QObject*> old = m_groups;
    m_groups = std::move(groups);
    m_contentVisible = visible;
    Q_EMIT contentChanged();
    for (QObject* group : old) {
        if (!m_groups.contains(group)) {
            // Later, so views still showing the old group let it go first.
            group->deleteLater();
        }
    }
}

QString QELPvPSalesScript::lastUpdateText() const
{
    // Before the first good load m_lastUpdate is only the made-up starting time. A load at 14:05
    // gives "Last update: 14:05".
    if (!m_loaded) {
        return {};
    }
    return QStringLiteral("Last update: ") + m_lastUpdate.toString(QStringLiteral("HH:mm"));
}

void QELPvPSalesScript::setStatus(const QString& text)
{
    m_status = text;
    Q_EMIT statusChanged();
}

void QELPvPSalesScript::setButtons(bool refresh, bool share, bool busy)
{
    m_refreshVisible = refresh;
    m_shareVisible = share;
    m_busy = busy;
    Q_EMIT buttonsChanged();
}

void QELPvPSalesScript::logNextFrame(const QString& text)
{
    // The callback needs the handle that connect returns only after the callback has been made, so
    // both share it through a pointer. Disconnecting on the first frame makes the line appear
    // once.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(&m_s.scheduler, &Scheduler::frame, this, [connection, text](double) {
        QObject::disconnect(*connection);
        logLine(text);
    });
}

} // namespace lantern
