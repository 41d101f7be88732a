#include "pve/missions/QELController.h"

#include "app/DialogPanelScript.h"
#include "app/Panel.h"
#include "app/widgets/SizeHelper.h"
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
    connect(&m_feed, &MissionFeedClient::received, this, [this](const QByteArray& body) { Processjson(body, false); });
    connect(&m_feed, &MissionFeedClient::failed, this, &QELController::setLogText);
    connect(&m_feed, &MissionFeedClient::waitingChanged, this, &QELController::busyChanged);
    connect(&m_feed, &MissionFeedClient::retryTextChanged, this, &QELController::statusChanged);
    connect(&m_llama, &DailyLlamaBox::failed, this, &QELController::setLogText);
    connect(&m_llama, &DailyLlamaBox::changed, this, &QELController::llamaChanged);
    connect(this, &QELController::statusChanged, this, &QELController::statusPhaseChanged);
    connect(this, &QELController::busyChanged, this, &QELController::statusPhaseChanged);
}

QString QELController::statusPhase() const
{
    if (!retryText().isEmpty()) {
        return QStringLiteral("retrying");
    }
    if (statusIsError()) {
        return QStringLiteral("error");
    }
    return waiting() ? QStringLiteral("loading") : QStringLiteral("ready");
}

QELController::~QELController() = default;

void QELController::setPanel(Panel* panel)
{
    m_panel = panel;
    if (!panel) {
        return;
    }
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
    if (m_feed.waiting() && m_waitCount < m_waitLimit) {
        setLogText(QStringLiteral("Already trying to refresh in background..."));
        ++m_waitCount;
        return;
    }
    if (m_feed.hasFreshCache()) {
        logLine(QStringLiteral("Using Cached Alerts"));
        clearContent();
        Processjson(m_feed.cachedResponse(), true);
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
    QString error;
    const auto response = decodeJson<MissionsResponse>(data, &error, QStringLiteral("mission feed"));
    if (!response) {
        logLine(QStringLiteral("Unable to read the mission feed: ") + error);
        setLogText(QStringLiteral("ERROR: ") + error);
        return false;
    }
    MissionListBuilder builder({ m_alertFilter, m_stormFilter, m_groupFilter }, m_sprites, m_colors, m_clock.now());
    MissionLists lists = builder.build(*response);
    m_totalAlerts = lists.totalAlerts;
    m_eventStorms = lists.eventStorms;
    m_groupMissions = lists.groupMissions;
    m_alerts.setRows(std::move(lists.alerts));
    m_storms.setRows(std::move(lists.storms));
    m_groups.setRows(std::move(lists.groups));

    const double zoneRows = double(kHeaderHeight) * double(response->zones.size()) + kListPadding;
    const VerticalLayout listLayout;
    m_alertsHeight = zoneRows + double(kCardHeight) * m_totalAlerts;
    m_stormsHeight = SizeHelper::CalculateHeight(kCardHeight, m_eventStorms, listLayout, kCardsEndPadding) + zoneRows;
    m_groupHeight = SizeHelper::CalculateHeight(kCardHeight, m_groupMissions, listLayout, kCardsEndPadding) + zoneRows;
    Q_EMIT listsChanged();

    if (cached) {
        setLogText(QStringLiteral("Cached update from: ") + m_lastUpdate.toString(kTimeFormat));
        return true;
    }
    m_lastUpdate = m_clock.now();
    setLogText(QStringLiteral("Last update: ") + m_lastUpdate.toString(kTimeFormat));
    if (validForCache(*response)) {
        logLine(QStringLiteral("Valid For Cache, Caching  Response"));
        m_feed.keep(data);
    }
    return true;
}

bool QELController::validForCache(const MissionsResponse& response)
{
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
    m_alerts.clear();
    m_storms.clear();
    m_groups.clear();
    m_alertsHeight = kClearedAlertsHeight;
    Q_EMIT listsChanged();
}

void QELController::setLogText(const QString& message)
{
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
    tab = std::clamp(tab, 0, 2);
    if (tab != m_currentTab) {
        m_currentTab = tab;
        Q_EMIT currentTabChanged();
    }
}

} // namespace lantern
