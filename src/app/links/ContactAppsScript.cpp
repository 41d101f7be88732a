/*
 * Keeps a versioned list of apps and contacts and turns it into the card and button objects that
 * the views read. start() loads the bundled list, Show() builds the rows from it and then asks the
 * server, and a served list with a higher version replaces it and triggers a rebuild.
 * m_creationNeeded marks a list not yet built, so repeated openings reuse the rows. Sizes are
 * fitted a moment after each build, and again when a button's icon changes later.
 */
#include "app/links/ContactAppsScript.h"

#include "app/Panel.h"
#include "app/links/ContactAppImgHandler.h"
#include "app/links/SocialAppCard.h"
#include "app/links/SocialButton.h"
#include "platform/Device.h"
#include "platform/FileStore.h"
#include "platform/HttpClient.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"

#include <QPointer>
#include <algorithm>

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("contactapps");

    bool contains(const std::vector<QString>& list, const QString& value)
    {
        return std::find(list.begin(), list.end(), value) != list.end();
    }

} // namespace

ContactAppsScript::ContactAppsScript(HttpClient& http, Scheduler& scheduler, Device& device,
    AnalyticsGateway& analytics, const Settings& settings, ContactAppImgHandler& icons, QObject* parent)
    : QObject(parent)
    , m_http(http)
    , m_scheduler(scheduler)
    , m_device(device)
    , m_analytics(analytics)
    , m_settings(settings)
    , m_icons(icons)
{
}

ContactAppsScript::~ContactAppsScript() = default;

void ContactAppsScript::start()
{
    QString error;
    const auto text = FileStore::readResource(QString::fromLatin1(kShippedSet));
    const auto data = text ? decodeJson<SocialData>(*text, &error) : std::nullopt;
    // On failure the list stays empty with version 0, so a served list of version 1 or higher can
    // still fill the page.
    if (!data) {
        Log::error(kCategory,
            QStringLiteral("QorvuDev File Missing!") + (error.isEmpty() ? QString() : QStringLiteral(" ") + error));
        return;
    }
    m_socialData = *data;
    m_creationNeeded = true;
}

void ContactAppsScript::Show()
{
    // Rows are built first so that the panel opens with the current list instead of waiting for
    // the network.
    createContent();
    DownloadLatest();
    if (m_panel) {
        m_panel->open();
    }
}

QCoro::Task<> ContactAppsScript::DownloadLatest()
{
    QPointer<ContactAppsScript> self(this);
    // Opening the page twice quickly puts two requests out at once, hence a count rather than a
    // flag.
    ++m_refreshesInFlight;
    // The earlier failure mark is kept until this request has its own result.
    setRefresh(true, m_refreshFailed);
    HttpHeaders headers;
    headers.append({ QByteArray("accept"), QByteArray("application/json; charset=UTF-8") });
    const QString url = m_settings.get(QStringLiteral("socialDataUrl"));
    const HttpResponse response = co_await m_http.get(url, headers);
    if (!self) {
        co_return;
    }
    // The count must drop before setRefresh(), which reports refreshing for as long as it is above
    // zero. With two requests out, the first answer leaves 1 and the page still shows as
    // refreshing.
    --m_refreshesInFlight;
    if (!response.ok()) {
        // The list in use stays; the page only notes that it could not be refreshed.
        Log::debug(kCategory, QStringLiteral("Apps list not refreshed: ") + response.error);
        setRefresh(false, true);
        co_return;
    }
    QString error;
    const auto served = decodeJson<SocialData>(response.body, &error);
    if (!served) {
        Log::debug(kCategory, QStringLiteral("Apps list does not parse: ") + error);
        setRefresh(false, true);
        co_return;
    }
    setRefresh(false, false);
    // Compared after the await with the list then in use, so a late answer with an older version
    // cannot replace a newer one. An equal version keeps the existing rows.
    if (served->version > m_socialData.version) {
        m_socialData = *served;
        m_creationNeeded = true;
        createContent();
    }
}

int ContactAppsScript::GetSortingValue(const SocialApp& app)
{
    // This app's own entry, highlighted and in both contexts, gets 10 - 5 + 2 + 1 = 8: below any
    // other highlighted app (at least 10), above other plain ones (at most 3). Without the
    // highlight it gets -2 and comes after them all.
    int value = app.highlighted ? 10 : 0;
    if (app.icon == QLatin1String(kSelfApp)) {
        value -= 5;
    }
    if (contains(app.contexts, QString::fromLatin1(kContext))) {
        value += 2;
    }
    if (contains(app.contexts, QStringLiteral("game"))) {
        value += 1;
    }
    return value;
}

QString ContactAppsScript::linkFor(const SocialApp& app, const QString& platform)
{
    // The first link for the platform wins when the list has several.
    const auto it = std::find_if(
        app.links.begin(), app.links.end(), [&](const AppLink& link) { return link.platform == platform; });
    return it == app.links.end() ? QString() : it->link;
}

QString ContactAppsScript::platform() const
{
    return m_device.isIOS() ? QStringLiteral("ios") : QStringLiteral("android");
}

void ContactAppsScript::createContent()
{
    if (!m_creationNeeded) {
        return;
    }
    m_creationNeeded = false;
    clearContent();
    for (const SocialContact& contact : m_socialData.contacts) {
        auto* button = new SocialButton(m_device, m_analytics, m_settings, this);
        button->Setup(contact, m_icons);
        // Connected after Setup(), so an icon change signalled during Setup() does not reach this
        // handler.
        connect(button, &SocialButton::iconChanged, this, [this] {
            // An icon that arrives after the sizes were fitted would otherwise stay cut off.
            if (m_fitted) {
                fitSizes();
            }
        });
        m_buttons.push_back(button);
    }
    std::vector<SocialApp> apps = m_socialData.apps;
    // Apps of equal value keep the order of the list. Sorting a copy leaves m_socialData as it was
    // received.
    std::stable_sort(apps.begin(), apps.end(),
        [](const SocialApp& a, const SocialApp& b) { return GetSortingValue(a) > GetSortingValue(b); });
    const QString here = platform();
    for (const SocialApp& app : apps) {
        const QString link = linkFor(app, here);
        if (link.isEmpty()) {
            continue;
        }
        auto* card = new SocialAppCard(m_device, m_analytics, this);
        card->Setup(app, link, m_icons);
        m_cards.push_back(card);
    }
    // Sent once both vectors are complete, because the list properties read directly from them.
    Q_EMIT contentChanged();

    QPointer<ContactAppsScript> self(this);
    // A rebuild within the delay makes the earlier call stale: it carries 1, finds the counter at
    // 2 and does nothing, so only the latest build is fitted.
    const quint64 generation = ++m_buildGeneration;
    m_scheduler.callLater(kFitDelayMs, [self, generation] {
        if (self && generation == self->m_buildGeneration) {
            self->m_fitted = true;
            self->fitSizes();
        }
    });
}

void ContactAppsScript::clearContent()
{
    // Icon changes must not fit the new rows before their own delayed fitting has run.
    m_fitted = false;
    // Views may still hold the old rows until they see the new lists.
    for (SocialAppCard* card : m_cards) {
        card->deleteLater();
    }
    for (SocialButton* button : m_buttons) {
        // The button lives on until the event loop deletes it; without this, its late icon would
        // still start a fitting.
        button->disconnect(this);
        button->deleteLater();
    }
    m_cards.clear();
    m_buttons.clear();
}

void ContactAppsScript::fitSizes()
{
    // Three buttons 100 wide give 20 + 3 * 110 = 350, and two cards give 2 * 300 + 100 = 700.
    // Empty lists leave 20 and 100.
    int strip = 20;
    for (const SocialButton* button : m_buttons) {
        strip += button->width() + 10;
    }
    const int area = kCardHeight * int(m_cards.size()) + 100;
    if (strip != m_contactStripWidth || area != m_cardAreaHeight) {
        m_contactStripWidth = strip;
        m_cardAreaHeight = area;
        Q_EMIT sizesChanged();
    }
}

void ContactAppsScript::setRefresh(bool refreshing, bool failed)
{
    // Another refresh may still be on its way.
    refreshing = refreshing || m_refreshesInFlight > 0;
    if (m_refreshing != refreshing || m_refreshFailed != failed) {
        m_refreshing = refreshing;
        m_refreshFailed = failed;
        Q_EMIT refreshChanged();
    }
}

} // namespace lantern
