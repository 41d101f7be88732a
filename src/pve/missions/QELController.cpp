#include "pve/missions/QELController.h"

#include "app/DialogPanelScript.h"
#include "app/Panel.h"
#include "app/widgets/SizeHelper.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "pve/missions/MissionAlertDescPrefabScript.h"
#include "pve/missions/MissionMegaAlertDescPrefabScript.h"

#include <algorithm>

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("missions");
    const QString kRefreshing = QStringLiteral("Refreshing Data...");
    const QString kTimeFormat = QStringLiteral("H:mm:ss");

    void logLine(const QString& text)
    {
        Log::debug(kCategory, text);
    }

    /// Sorts in the missions' natural order (best reward first, then lowest power level), working
    /// out each mission's reward value once rather than on every comparison.
    void sortMissions(std::vector<MissionData>& missions)
    {
        struct Keyed {
            int value;
            qint32 powerLevel;
            size_t index;
        };
        std::vector<Keyed> keys;
        keys.reserve(missions.size());
        for (size_t i = 0; i < missions.size(); ++i) {
            keys.push_back({ missions[i].rewardValue(), missions[i].powerLevel, i });
        }
        std::sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) {
            return MissionData::compareKeys(a.value, a.powerLevel, b.value, b.powerLevel) < 0;
        });
        std::vector<MissionData> sorted;
        sorted.reserve(missions.size());
        for (const Keyed& key : keys) {
            sorted.push_back(std::move(missions[key.index]));
        }
        missions = std::move(sorted);
    }

    /// "8 s", "2 min" or "2 min 8 s" for the retry line.
    QString delayText(int ms)
    {
        const int seconds = ms / 1000;
        if (seconds < 60) {
            return QStringLiteral("%1 s").arg(seconds);
        }
        const int rest = seconds % 60;
        return rest == 0 ? QStringLiteral("%1 min").arg(seconds / 60)
                         : QStringLiteral("%1 min %2 s").arg(seconds / 60).arg(rest);
    }

} // namespace

QELController::QELController(const Services& services, DialogPanelScript& help, const SpriteResolver& sprites,
    const ColorResolveScript& colors, QObject* parent)
    : QObject(parent)
    , m_clock(services.clock)
    , m_scheduler(services.scheduler)
    , m_http(services.http)
    , m_prefs(services.prefs)
    , m_device(services.device)
    , m_dialog(help)
    , m_sprites(sprites)
    , m_colors(colors)
    , m_url(services.settings.get(QStringLiteral("missionFeedUrl")))
    , m_backupUrl(services.settings.get(QStringLiteral("missionBackupUrl")))
    , m_llamaUrl(services.settings.get(QStringLiteral("llamaUrl")))
    , m_stormCategories { QStringLiteral("StormLowCategory"), QStringLiteral("ElemementalZoneNatureCategory"),
        QStringLiteral("ElemementalZoneFireCategory"), QStringLiteral("ElemementalZoneWaterCategory") }
    , m_alertFilter(services.prefs)
    , m_stormFilter(services.prefs)
    , m_groupFilter(services.prefs)
{
    const QDateTime anHourAgo = m_clock.now().addSecs(-3600);
    m_lastUpdate = anHourAgo;
    m_cacheLifeEnd = anHourAgo;
    m_currentTab = std::clamp(services.settings.getInt(QStringLiteral("missionsStartTab")), 0, 2);
    connect(this, &QELController::statusChanged, this, &QELController::statusPhaseChanged);
    connect(this, &QELController::busyChanged, this, &QELController::statusPhaseChanged);
}

QString QELController::statusPhase() const
{
    if (!m_retry.isEmpty()) {
        return QStringLiteral("retrying");
    }
    if (statusIsError()) {
        return QStringLiteral("error");
    }
    return m_waiting ? QStringLiteral("loading") : QStringLiteral("ready");
}

QELController::~QELController() = default;

void QELController::setPanel(Panel* panel)
{
    m_panel = panel;
    if (!panel) {
        return;
    }
    connect(panel, &Panel::forwardChanged, this, [this] {
        if (m_panel && m_panel->forward()) {
            m_closedSince = {};
        } else {
            m_closedSince = m_clock.now();
        }
    });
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
    if (m_waiting && m_waitCount < m_waitLimit) {
        setLogText(QStringLiteral("Already trying to refresh in background..."));
        ++m_waitCount;
        return;
    }
    if (m_clock.now() < m_cacheLifeEnd) {
        logLine(QStringLiteral("Using Cached Alerts"));
        clearContent();
        Processjson(m_cachedResponse, true);
        return;
    }
    m_waitCount = 0;
    setLogText(kRefreshing);
    setRetryText({});
    clearContent();
    setLlamaLabels(kRefreshing, kRefreshing, m_llamaPrice, m_llamaLimit, QString());
    loadLlama();
    getNewValues(m_url);
}

QString QELController::feedEndpoint(const QString& targetUrl) const
{
    const QString override = m_prefs.getString(QStringLiteral("ALERTS_OVERRIDE_URL"));
    return override.isEmpty() ? targetUrl : override;
}

bool QELController::closedTooLong() const
{
    return m_closedSince.isValid() && m_closedSince.msecsTo(m_clock.now()) >= kStopRetryingClosedMs;
}

QCoro::Task<> QELController::getNewValues(QString targetUrl)
{
    QPointer<QELController> self(this);
    const quint64 generation = ++m_fetchGeneration;
    setWaiting(true);
    bool atBackup = false;
    int retryDelayMs = kFirstBackupRetryMs;
    for (;;) {
        const QString url = feedEndpoint(targetUrl) + QStringLiteral("?t=") + m_clock.ticksText();
        const HttpResponse response = co_await m_http.get(url);
        if (!self || generation != m_fetchGeneration) {
            co_return;
        }
        if (response.ok()) {
            setRetryText({});
            Processjson(response.body, false);
            setWaiting(false);
            co_return;
        }
        setLogText(QStringLiteral("ERROR: ") + response.error + QStringLiteral(" | ") + response.text());
        logLine(QStringLiteral("Using backup..."));
        if (atBackup) {
            // The backup failed too: ask it again later, each time waiting twice as long, and give
            // up once the panel has been closed for a while. No request is in flight while
            // waiting, so a refresh from the player starts a fresh fetch at once.
            if (closedTooLong()) {
                break;
            }
            setWaiting(false);
            const QString at = m_clock.now().addMSecs(retryDelayMs).toString(kTimeFormat);
            setRetryText(QStringLiteral("Backup unavailable. Next try in %1 (at %2)").arg(delayText(retryDelayMs), at));
            logLine(QStringLiteral("Backup failed; next try in %1 ms").arg(retryDelayMs));
            co_await m_scheduler.sleep(retryDelayMs);
            if (!self || generation != m_fetchGeneration) {
                co_return;
            }
            if (closedTooLong()) {
                break;
            }
            retryDelayMs = std::min(retryDelayMs * 2, kMaxBackupRetryMs);
            setWaiting(true);
            setRetryText(QStringLiteral("Trying the backup again..."));
        }
        atBackup = true;
        targetUrl = m_backupUrl;
    }
    logLine(QStringLiteral("Stopped retrying the backup: the mission panel is closed"));
    setRetryText(QStringLiteral("Stopped retrying. Refresh to try again."));
    setWaiting(false);
}

QCoro::Task<> QELController::loadLlama()
{
    QPointer<QELController> self(this);
    const quint64 generation = ++m_llamaGeneration;
    const HttpResponse response = co_await m_http.get(m_llamaUrl + QStringLiteral("?tick=") + m_clock.ticksText());
    if (!self || generation != m_llamaGeneration) {
        co_return;
    }
    if (!response.ok()) {
        setLogText(QStringLiteral("ERROR: ") + response.error + QStringLiteral(" | ") + response.text());
        co_return;
    }
    ProcessLlamajson(response.body);
}

bool QELController::ProcessLlamajson(const QByteArray& text)
{
    QString error;
    const auto llama = decodeJson<QELLlama>(text, &error, QStringLiteral("daily llama"));
    if (!llama) {
        logLine(QStringLiteral("Unable to read the daily llama: ") + error);
        setLogText(QStringLiteral("ERROR: ") + error);
        return false;
    }
    setLlamaLabels(QStringLiteral("Daily Llama - ") + llama->title, llama->description, llama->price,
        QStringLiteral("Limit: ") + llama->daily_limit, llama->expires_at);
    return true;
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
    m_eventStorms = 0;
    m_totalAlerts = 0;
    m_groupMissions = 0;
    m_alertRows.clear();
    m_stormRows.clear();
    m_groupRows.clear();
    for (const MissionZone& zone : response->zones) {
        addZone(zone);
    }
    m_alerts.setRows(std::move(m_alertRows));
    m_storms.setRows(std::move(m_stormRows));
    m_groups.setRows(std::move(m_groupRows));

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
        m_cacheLifeEnd = m_clock.now().addMSecs(kCacheLifeMs);
        m_cachedResponse = data;
    }
    return true;
}

bool QELController::validForCache(const MissionsResponse& response)
{
    return response.zones.size() >= 4
        && std::all_of(response.zones.begin(), response.zones.end(),
            [](const MissionZone& zone) { return !zone.specialMissions.empty(); });
}

void QELController::addZone(const MissionZone& zone)
{
    std::vector<MissionData> alerts;
    std::vector<MissionData> storms;
    std::vector<MissionData> group;
    const QLatin1String groupMark("(group)");
    for (const MissionData& mission : zone.normalMissions) {
        if (mission.missionType.contains(groupMark)) {
            group.push_back(mission);
        }
    }
    for (const MissionData& mission : zone.specialMissions) {
        if (mission.missionType.contains(groupMark)) {
            group.push_back(mission);
        } else if (mission.missionCategory == QLatin1String("MiniBossCategory")) {
            alerts.push_back(mission);
        } else if (m_stormCategories.contains(mission.missionCategory)) {
            storms.push_back(mission);
        }
    }
    m_totalAlerts += addLocationRewards(zone.zoneName, std::move(alerts), std::move(storms));
    m_groupMissions += addGroupMissions(zone.zoneName, std::move(group));
}

int QELController::addLocationRewards(
    const QString& location, std::vector<MissionData> alerts, std::vector<MissionData> storms)
{
    const QString hidden = location + QStringLiteral(" hidden due to filter.");
    int shown = 0;
    if (alerts.empty()) {
        m_alertRows.push_back(MissionRow::headerRow(location + QStringLiteral(" Data Unavailable")));
    } else if (!m_alertFilter.isZoneOnName(location)) {
        m_alertRows.push_back(MissionRow::headerRow(hidden));
    } else {
        sortMissions(alerts);
        m_alertRows.push_back(MissionRow::headerRow(location + getExpireText(alerts.front())));
        for (const MissionData& alert : alerts) {
            if (m_alertFilter.isRewardOnName(alert.alertRewardsASString)) {
                MissionAlertDescPrefabScript card(m_sprites, m_colors);
                card.init(alert, false);
                m_alertRows.push_back(MissionRow::cardRow(card.content()));
                ++shown;
            }
        }
    }

    if (!storms.empty()) {
        if (!m_stormFilter.isZoneOnName(location)) {
            m_stormRows.push_back(MissionRow::headerRow(hidden));
        } else {
            // The header gives the expiry of the first storm as the feed lists it.
            m_stormRows.push_back(MissionRow::headerRow(location + getExpireText(storms.front())));
            sortMissions(storms);
            for (const MissionData& storm : storms) {
                if (m_stormFilter.isRewardOnName(storm.alertRewardsASString)) {
                    MissionAlertDescPrefabScript card(m_sprites, m_colors);
                    card.init(storm, false);
                    m_stormRows.push_back(MissionRow::cardRow(card.content()));
                    ++m_eventStorms;
                }
            }
        }
    }
    return shown;
}

int QELController::addGroupMissions(const QString& location, std::vector<MissionData> groupMissions)
{
    sortMissions(groupMissions);
    if (groupMissions.empty()) {
        m_groupRows.push_back(MissionRow::headerRow(location + QStringLiteral(" Data Unavailable")));
        return 0;
    }
    if (!m_groupFilter.isZoneOnName(location)) {
        m_groupRows.push_back(MissionRow::headerRow(location + QStringLiteral(" hidden due to filter.")));
        return 0;
    }
    m_groupRows.push_back(MissionRow::headerRow(location + getExpireText(groupMissions.front())));
    int count = 0;
    for (const MissionData& mission : groupMissions) {
        if (mission.alertRewardsASString.isEmpty()) {
            // The mission-reward toggles hide nothing on their own.
            MissionAlertDescPrefabScript card(m_sprites, m_colors);
            card.init(mission, true);
            m_groupRows.push_back(MissionRow::cardRow(card.content()));
            count += 1;
        } else if (m_groupFilter.isRewardOnName(mission.missionRewardsASString)
            || m_groupFilter.isAlertOnName(mission.alertRewardsASString)) {
            MissionMegaAlertDescPrefabScript card(m_sprites, m_colors);
            card.init(mission);
            m_groupRows.push_back(MissionRow::cardRow(card.content()));
            count += 2;
        }
    }
    return count;
}

QString QELController::getExpireText(const MissionData& mission) const
{
    const QDateTime expires = QDateTime::fromString(mission.expires, Qt::ISODate);
    if (!expires.isValid()) {
        logLine(QStringLiteral("Unreadable expiry time: ") + mission.expires);
        return QStringLiteral(" (Expiry unknown)");
    }
    // Whole minutes, truncated towards zero; whole days are not shown.
    const qint64 minutes = m_clock.now().msecsTo(expires.toLocalTime()) / 60000;
    const qint64 h = (minutes / 60) % 24;
    const qint64 m = minutes % 60;
    if (h <= 0) {
        return QStringLiteral(" (Expires in %1 minutes)").arg(m);
    }
    return QStringLiteral(" (Expires in %1 hours, %2 minutes)").arg(h).arg(m);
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

void QELController::setRetryText(const QString& text)
{
    if (text != m_retry) {
        m_retry = text;
        Q_EMIT statusChanged();
    }
}

void QELController::setWaiting(bool on)
{
    if (m_waiting != on) {
        m_waiting = on;
        Q_EMIT busyChanged();
    }
}

void QELController::setLlamaLabels(
    const QString& title, const QString& description, const QString& price, const QString& limit, const QString& expiry)
{
    m_llamaTitle = title;
    m_llamaDescription = description;
    m_llamaPrice = price;
    m_llamaLimit = limit;
    m_llamaExpiry = expiry;
    Q_EMIT llamaChanged();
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
