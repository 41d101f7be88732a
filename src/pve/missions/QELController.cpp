/*
 * Drives the mission panel from fetch to display. `refresh` either re-shows the cached feed or
 * asks the feed client for a new one, whose body arrives through a signal in `show`. From there a
 * feed is decoded, built into lists and handed to `showLists`, either in one call or in steps on a
 * worker. The counter `m_fill` ties the steps together: each new fill or clear raises it, and a
 * background step that finds another number stops.
 */
#include "pve/missions/QELController.h"

#include "app/DialogPanelScript.h"
#include "app/Panel.h"
#include "app/widgets/SizeHelper.h"
#include "platform/BackgroundWork.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "pve/missions/MissionCardScript.h"
#include "pve/missions/MissionListBuilder.h"

#include <algorithm>

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("missions");
    const QString kTimeFormat = QStringLiteral("H:mm:ss");

    void logLine(const QString& text)
    {
        Log::debug(kCategory, text);
    }

} // namespace

// `m_lastUpdate` starts one hour in the past, beyond the 50-minute limit, so the first
// `refreshAndOpen` always refreshes.
QELController::QELController(const Services& services, DialogPanelScript& help, const SpriteResolver& sprites,
    const ColorResolveScript& colors, QObject* parent)
    : QObject(parent)
    , m_clock(services.clock)
    , m_prefs(services.prefs)
    , m_device(services.device)
    , m_dialog(help)
    , m_sprites(sprites)
    , m_colors(colors)
    , m_feed(services.clock, services.scheduler, services.http, services.prefs,
          services.settings.get(QStringLiteral("missionFeedUrl")),
          services.settings.get(QStringLiteral("missionBackupUrl")))
    , m_llama(services.clock, services.http, services.settings.get(QStringLiteral("llamaUrl")))
    , m_lastUpdate(m_clock.now().addSecs(-3600))
    , m_alertFilter(services.prefs)
    , m_stormFilter(services.prefs)
    , m_groupFilter(services.prefs)
{
    m_currentTab = std::clamp(services.settings.getInt(QStringLiteral("missionsStartTab")), 0, 2);
    connect(&m_feed, &MissionFeedClient::received, this, [this](const QByteArray& body) { show(body, false); });
    connect(&m_feed, &MissionFeedClient::failed, this, &QELController::setLogText);
    connect(&m_feed, &MissionFeedClient::waitingChanged, this, &QELController::busyChanged);
    connect(&m_feed, &MissionFeedClient::retryTextChanged, this, &QELController::statusChanged);
    connect(&m_llama, &DailyLlamaBox::failed, this, &QELController::setLogText);
    connect(&m_llama, &DailyLlamaBox::changed, this, &QELController::llamaChanged);
    // `statusPhase` is derived from the retry text, the status text and the busy state, so a
    // change in any of them has to announce it too.
    connect(this, &QELController::statusChanged, this, &QELController::statusPhaseChanged);
    connect(this, &QELController::busyChanged, this, &QELController::statusPhaseChanged);
}

QString QELController::statusPhase() const
{
    // The order decides which state wins: a pending retry hides the error that led to it, and an
    // error hides a running fetch.
    if (!retryText().isEmpty()) {
        return QStringLiteral("retrying");
    }
    if (statusIsError()) {
        return QStringLiteral("error");
    }
    return busy() ? QStringLiteral("loading") : QStringLiteral("ready");
}

QELController::~QELController() = default;

void QELController::setPanel(Panel* panel)
{
    m_panel = panel;
    if (!panel) {
        return;
    }
    // `m_panel` is a guarded pointer and is tested again when the signal arrives; a missing panel
    // counts as closed.
    connect(panel, &Panel::forwardChanged, this, [this] { m_feed.setPanelOpen(m_panel && m_panel->forward()); });
}

void QELController::start()
{
    m_missionUrl = m_prefs.getString(QStringLiteral("STW_MISSION_URL"));
    m_missionText
        = m_prefs.getString(QStringLiteral("STW_MISSION_TEXT"), QStringLiteral("Mission data from our servers"));
    Q_EMIT linkChanged();
}

void QELController::refreshAndOpen()
{
    // Strictly older than 50 minutes: an update from 12:00:00 is still fresh at 12:50:00.
    // `m_lastUpdate` moves only when an uncached feed is shown, so a failed fetch leaves the next
    // opening free to try again.
    if (m_clock.now().addMSecs(-kFreshAgeMs) > m_lastUpdate) {
        logLine(QStringLiteral("Refreshing Alerts (Older than 50 min)"));
        refresh();
    }
    m_alertFilter.refreshUI();
    m_stormFilter.refreshUI();
    m_groupFilter.refreshUI();
    if (m_panel) {
        m_panel->open();
    }
}

void QELController::refresh()
{
    // While a fetch is waiting, three calls are only counted and answered with a message. The
    // fourth finds `m_waitCount` at 3, falls through and, without a fresh cache, resets the count
    // and fetches again.
    if (m_feed.waiting() && m_waitCount < m_waitLimit) {
        setLogText(QStringLiteral("Already trying to refresh in background..."));
        ++m_waitCount;
        return;
    }
    if (m_feed.hasFreshCache()) {
        logLine(QStringLiteral("Using Cached Alerts"));
        clearContent();
        show(m_feed.cachedResponse(), true);
        return;
    }
    m_waitCount = 0;
    setLogText(QStringLiteral("Refreshing Data..."));
    clearContent();
    m_llama.refresh();
    m_feed.fetch();
}

bool QELController::Processjson(const QByteArray& data, bool cached)
{
    // A fill shown now supersedes one still being built in the background.
    ++m_fill;
    // The superseded fill returns early without touching the flag, so it has to be lowered here or
    // the lists would stay busy.
    setFilling(false);
    QString error;
    const auto response = decodeJson<MissionsResponse>(data, &error, QStringLiteral("mission feed"));
    if (!response) {
        showUnreadable(error);
        return false;
    }
    MissionListBuilder builder(filterSnapshots(), m_sprites, m_colors, m_clock.now());
    showLists(*response, builder.build(*response), data, cached);
    return true;
}

void QELController::show(const QByteArray& data, bool cached)
{
    // Small feeds, and all feeds when no worker is set, are shown before this call returns.
    if (!m_work || data.size() < m_backgroundFrom) {
        Processjson(data, cached);
        return;
    }
    // A large feed is decoded, then built into lists, on a worker; only the steps that read the
    // pictures, the colours and the filters run here, between the two. A later fill or a clear
    // makes this one stale, and it is dropped.
    const quint64 fill = ++m_fill;
    setFilling(true);
    // Shared pointers carry the results between steps, because this function has returned by the
    // time they run.
    auto decoded = std::make_shared<std::optional<MissionsResponse>>();
    auto error = std::make_shared<QString>();
    m_work->run(
        this,
        [data, decoded, error] {
            *decoded = decodeJson<MissionsResponse>(data, error.get(), QStringLiteral("mission feed"));
        },
        [this, fill, data, cached, decoded, error] {
            // The busy flag is left alone here: whatever raised `m_fill` has already set it for
            // its own state.
            if (fill != m_fill) {
                return;
            }
            if (!*decoded) {
                setFilling(false);
                showUnreadable(*error);
                return;
            }
            auto response = std::make_shared<const MissionsResponse>(std::move(**decoded));
            // The filters are captured after decoding, so a change made while the feed was being
            // decoded still counts.
            auto builder = std::make_shared<MissionListBuilder>(filterSnapshots(), m_sprites, m_colors, m_clock.now());
            builder->prepare(*response);
            auto lists = std::make_shared<MissionLists>();
            m_work->run(
                this, [builder, response, lists] { *lists = builder->build(*response); },
                [this, fill, data, cached, response, lists] {
                    // Checked a second time because a clear or another fill may have come while
                    // the lists were being built.
                    if (fill != m_fill) {
                        return;
                    }
                    setFilling(false);
                    showLists(*response, std::move(*lists), data, cached);
                });
        });
}

MissionListBuilder::Filters QELController::filterSnapshots() const
{
    return { m_alertFilter.snapshot(), m_stormFilter.snapshot(), m_groupFilter.snapshot() };
}

void QELController::setFilling(bool filling)
{
    if (filling != m_filling) {
        m_filling = filling;
        Q_EMIT busyChanged();
    }
}

void QELController::showUnreadable(const QString& error)
{
    logLine(QStringLiteral("Unable to read the mission feed: ") + error);
    // `statusIsError` recognises an error by this exact prefix, so the two must change together.
    setLogText(QStringLiteral("ERROR: ") + error);
}

void QELController::showLists(const MissionsResponse& response, MissionLists lists, const QByteArray& data, bool cached)
{
    m_totalAlerts = lists.totalAlerts;
    m_eventStorms = lists.eventStorms;
    m_groupMissions = lists.groupMissions;
    m_alerts.setRows(std::move(lists.alerts));
    m_storms.setRows(std::move(lists.storms));
    m_groups.setRows(std::move(lists.groups));

    // Every zone adds a header height even if its cards are all filtered out. With 4 zones this is
    // 80 * 4 + 120 = 440, and 10 alert cards make the alerts height 440 + 600 = 1040.
    const double zoneRows = double(kHeaderHeight) * double(response.zones.size()) + kListPadding;
    const VerticalLayout listLayout;
    m_alertsHeight = zoneRows + double(kCardHeight) * m_totalAlerts;
    m_stormsHeight = SizeHelper::CalculateHeight(kCardHeight, m_eventStorms, listLayout, kCardsEndPadding) + zoneRows;
    m_groupHeight = SizeHelper::CalculateHeight(kCardHeight, m_groupMissions, listLayout, kCardsEndPadding) + zoneRows;
    Q_EMIT listsChanged();

    // A re-shown feed stops here, so it neither renews `m_lastUpdate` nor stores itself again; the
    // status keeps the time of the original response.
    if (cached) {
        setLogText(QStringLiteral("Cached update from: ") + m_lastUpdate.toString(kTimeFormat));
        return;
    }
    m_lastUpdate = m_clock.now();
    setLogText(QStringLiteral("Last update: ") + m_lastUpdate.toString(kTimeFormat));
    if (validForCache(response)) {
        logLine(QStringLiteral("Valid For Cache, Caching  Response"));
        m_feed.keep(data);
    }
}

bool QELController::validForCache(const MissionsResponse& response)
{
    // The size test also rejects an empty feed, for which `all_of` alone would be true. One zone
    // without special missions is enough to keep a response out of the cache.
    return response.zones.size() >= 4
        && std::all_of(response.zones.begin(), response.zones.end(),
            [](const MissionZone& zone) { return !zone.specialMissions.empty(); });
}

QString QELController::getExpireText(const MissionData& mission) const
{
    return MissionListBuilder::getExpireText(mission, m_clock.now());
}

void QELController::clearContent()
{
    // Makes a background fill in progress stale, so it cannot put rows back into the cleared
    // lists.
    ++m_fill;
    setFilling(false);
    m_alerts.clear();
    m_storms.clear();
    m_groups.clear();
    m_alertsHeight = kClearedAlertsHeight;
    Q_EMIT listsChanged();
}

void QELController::setLogText(const QString& message)
{
    // Cut before comparing, so two long messages that share their first 150 characters count as
    // the same and send no signal.
    const QString text = message.size() > kStatusLimit ? message.left(kStatusLimit) : message;
    if (text != m_status) {
        m_status = text;
        Q_EMIT statusChanged();
    }
}

QString QELController::llamaIcon() const
{
    return MissionCardScript::shippedSource(QStringLiteral("Images/Shared/LlamaIcon"));
}

void QELController::openLink()
{
    if (!m_missionUrl.isEmpty()) {
        m_device.openUrl(m_missionUrl);
    }
}

void QELController::help()
{
    m_dialog.showPanel(QString::fromLatin1(kHelpTitle), QString::fromLatin1(kHelpText));
}

void QELController::setCurrentTab(int tab)
{
    // Clamped before comparing: asking for tab 7 while tab 2 is current changes nothing and sends
    // no signal.
    tab = std::clamp(tab, 0, 2);
    if (tab != m_currentTab) {
        m_currentTab = tab;
        Q_EMIT currentTabChanged();
    }
}

} // namespace lantern
