#pragma once

#include "pve/missions/AlertFiltersScript.h"
#include "pve/missions/DailyLlamaBox.h"
#include "pve/missions/GroupMissionFiltersScript.h"
#include "pve/missions/MissionFeedClient.h"
#include "pve/missions/MissionListBuilder.h"
#include "pve/missions/MissionListModel.h"
#include "pve/missions/Records.h"
#include "pve/missions/StormAlertFiltersScript.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class BackgroundWork;
class Clock;
class ColorResolveScript;
class SpriteResolver;
class Device;
class DialogPanelScript;
class Panel;
class PrefStore;
struct Services;

/// The PvE mission panel: decides when to fetch the mission feed and when to re-show the last
/// good one, has the list builder turn a feed into the three lists (alerts, storms, group
/// missions) under the three filter panels, and shows them with their status lines; beside them
/// the daily llama offer. A fresh fetch is made when the panel opens and the last one is older
/// than 50 minutes; a good response is re-shown from memory for 3 minutes; fetching, the backup
/// endpoint and its retries are the feed client's.
class QELController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The missions wiring makes it")
    Q_PROPERTY(lantern::MissionListModel* alerts READ alertsPointer CONSTANT)
    Q_PROPERTY(lantern::MissionListModel* storms READ stormsPointer CONSTANT)
    Q_PROPERTY(lantern::MissionListModel* groups READ groupsPointer CONSTANT)
    Q_PROPERTY(lantern::AlertFiltersScript* alertFilter READ alertFilterPointer CONSTANT)
    Q_PROPERTY(lantern::StormAlertFiltersScript* stormFilter READ stormFilterPointer CONSTANT)
    Q_PROPERTY(lantern::GroupMissionFiltersScript* groupFilter READ groupFilterPointer CONSTANT)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(QString retryText READ retryText NOTIFY statusChanged)
    Q_PROPERTY(bool statusIsError READ statusIsError NOTIFY statusChanged)
    Q_PROPERTY(QString statusPhase READ statusPhase NOTIFY statusPhaseChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString llamaTitle READ llamaTitle NOTIFY llamaChanged)
    Q_PROPERTY(QString llamaDescription READ llamaDescription NOTIFY llamaChanged)
    Q_PROPERTY(QString llamaPrice READ llamaPrice NOTIFY llamaChanged)
    Q_PROPERTY(QString llamaLimit READ llamaLimit NOTIFY llamaChanged)
    Q_PROPERTY(QString llamaExpiry READ llamaExpiry NOTIFY llamaChanged)
    Q_PROPERTY(QString llamaIcon READ llamaIcon CONSTANT)
    Q_PROPERTY(QString missionText READ missionText NOTIFY linkChanged)
    Q_PROPERTY(bool hasLink READ hasLink NOTIFY linkChanged)
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)
    Q_PROPERTY(int totalAlerts READ totalAlerts NOTIFY listsChanged)
    Q_PROPERTY(int eventStorms READ eventStorms NOTIFY listsChanged)
    Q_PROPERTY(int groupMissions READ groupMissions NOTIFY listsChanged)
    Q_PROPERTY(double alertsHeight READ alertsHeight NOTIFY listsChanged)
    Q_PROPERTY(double stormsHeight READ stormsHeight NOTIFY listsChanged)
    Q_PROPERTY(double groupHeight READ groupHeight NOTIFY listsChanged)
public:
    static constexpr int kListWidth = 1010;
    static constexpr int kHeaderHeight = 80;
    static constexpr int kCardHeight = 60;
    static constexpr int kListPadding = 120;
    static constexpr int kCardsEndPadding = 100;
    static constexpr int kClearedAlertsHeight = 400;
    static constexpr int kStatusLimit = 150;
    static constexpr qint64 kFreshAgeMs = 50LL * 60 * 1000;

    static constexpr const char* kHelpTitle = "Mission Help";
    static constexpr const char* kHelpText
        = "You may view all the alerts, storm and group mission rewards from here. Use the filter to optimize what "
          "kind "
          "of rewards you want to see. If you see anything that is incorrect, report it via the Feedback button in the "
          "main menu and we will fix it ASAP. This feature requires an active internet connection.";

    /// `help` is the information dialog the help button opens; the cards take their icons from
    /// `sprites` and their tints from `colors`.
    QELController(const Services& services, DialogPanelScript& help, const SpriteResolver& sprites,
        const ColorResolveScript& colors, QObject* parent = nullptr);
    ~QELController() override;

    /// The panel this controller opens; its closing is watched to end a retry loop nobody sees.
    void setPanel(Panel* panel);
    /// Where feeds of `fromBytes` or more are decoded and built into lists, away from the UI
    /// thread; without it every feed is shown in the call that received it.
    void setBackgroundWork(BackgroundWork* work, qsizetype fromBytes = kBackgroundBytes)
    {
        m_work = work;
        m_backgroundFrom = fromBytes;
    }
    /// Feeds from this size on take several milliseconds to decode and build.
    static constexpr qsizetype kBackgroundBytes = 256 * 1024;
    /// When the view starts: reads the attribution link and its caption.
    void start();

    /// The entry point of the mission panel: refreshes when the last fresh response is older than
    /// 50 minutes, syncs the filter panels and opens the panel.
    Q_INVOKABLE void refreshAndOpen();
    /// Re-shows the cached response or starts a fetch; the panel's refresh control.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void openLink();
    Q_INVOKABLE void help();

    /// Writes `message`, cut to 150 characters, to the status lines of the three lists.
    void setLogText(const QString& message);
    /// Parses and shows a feed document; false when it cannot be read.
    bool Processjson(const QByteArray& data, bool cached);
    /// Shows a feed document: at once, or for a large one once it has been decoded and built in
    /// the background (the lists show "loading" meanwhile).
    void show(const QByteArray& data, bool cached);
    [[nodiscard]] static bool validForCache(const MissionsResponse& response);
    [[nodiscard]] QString getExpireText(const MissionData& mission) const;
    void clearContent();
    bool ProcessLlamajson(const QByteArray& text) { return m_llama.ProcessLlamajson(text); }

    [[nodiscard]] MissionListModel& alerts() { return m_alerts; }
    [[nodiscard]] MissionListModel& storms() { return m_storms; }
    [[nodiscard]] MissionListModel& groups() { return m_groups; }
    [[nodiscard]] AlertFiltersScript& alertFilter() { return m_alertFilter; }
    [[nodiscard]] StormAlertFiltersScript& stormFilter() { return m_stormFilter; }
    [[nodiscard]] GroupMissionFiltersScript& groupFilter() { return m_groupFilter; }

    [[nodiscard]] QString statusText() const { return m_status; }
    [[nodiscard]] QString retryText() const { return m_feed.retryText(); }
    [[nodiscard]] bool statusIsError() const { return m_status.startsWith(QLatin1String("ERROR: ")); }
    /// A fetch is running or a feed is being built into lists.
    [[nodiscard]] bool busy() const { return m_feed.waiting() || m_filling; }
    /// What the status component shows: "retrying" while a backup try is waiting, "error" after
    /// a failure, "loading" during a fetch, "ready" otherwise.
    [[nodiscard]] QString statusPhase() const;
    [[nodiscard]] bool waiting() const { return m_feed.waiting(); }
    [[nodiscard]] int waitCount() const { return m_waitCount; }
    [[nodiscard]] QString llamaTitle() const { return m_llama.title(); }
    [[nodiscard]] QString llamaDescription() const { return m_llama.description(); }
    [[nodiscard]] QString llamaPrice() const { return m_llama.price(); }
    [[nodiscard]] QString llamaLimit() const { return m_llama.limit(); }
    [[nodiscard]] QString llamaExpiry() const { return m_llama.expiry(); }
    [[nodiscard]] QString llamaIcon() const;
    [[nodiscard]] QString missionText() const { return m_missionText; }
    [[nodiscard]] QString missionUrl() const { return m_missionUrl; }
    [[nodiscard]] bool hasLink() const { return !m_missionUrl.isEmpty(); }
    [[nodiscard]] int currentTab() const { return m_currentTab; }
    void setCurrentTab(int tab);
    [[nodiscard]] int totalAlerts() const { return m_totalAlerts; }
    [[nodiscard]] int eventStorms() const { return m_eventStorms; }
    [[nodiscard]] int groupMissions() const { return m_groupMissions; }
    [[nodiscard]] double alertsHeight() const { return m_alertsHeight; }
    [[nodiscard]] double stormsHeight() const { return m_stormsHeight; }
    [[nodiscard]] double groupHeight() const { return m_groupHeight; }
    [[nodiscard]] QDateTime lastUpdate() const { return m_lastUpdate; }
    [[nodiscard]] QDateTime cacheLifeEnd() const { return m_feed.cacheLifeEnd(); }

Q_SIGNALS:
    void statusPhaseChanged();
    void statusChanged();
    void busyChanged();
    void llamaChanged();
    void linkChanged();
    void currentTabChanged();
    void listsChanged();

private:
    MissionListModel* alertsPointer() { return &m_alerts; }
    MissionListModel* stormsPointer() { return &m_storms; }
    MissionListModel* groupsPointer() { return &m_groups; }
    AlertFiltersScript* alertFilterPointer() { return &m_alertFilter; }
    StormAlertFiltersScript* stormFilterPointer() { return &m_stormFilter; }
    GroupMissionFiltersScript* groupFilterPointer() { return &m_groupFilter; }

    [[nodiscard]] MissionListBuilder::Filters filterSnapshots() const;
    void setFilling(bool filling);
    void showUnreadable(const QString& error);
    void showLists(const MissionsResponse& response, MissionLists lists, const QByteArray& data, bool cached);

    Clock& m_clock;
    PrefStore& m_prefs;
    Device& m_device;
    DialogPanelScript& m_dialog;
    const SpriteResolver& m_sprites;
    const ColorResolveScript& m_colors;
    QPointer<Panel> m_panel;
    BackgroundWork* m_work = nullptr;
    qsizetype m_backgroundFrom = kBackgroundBytes;
    // Counts the fills begun; a background fill hands over only if none began after it.
    quint64 m_fill = 0;
    bool m_filling = false;

    MissionFeedClient m_feed;
    DailyLlamaBox m_llama;
    QDateTime m_lastUpdate;
    int m_waitLimit = 3;
    int m_waitCount = 0;
    int m_totalAlerts = 0;
    int m_eventStorms = 0;
    int m_groupMissions = 0;
    QString m_missionUrl;
    QString m_missionText;

    AlertFiltersScript m_alertFilter;
    StormAlertFiltersScript m_stormFilter;
    GroupMissionFiltersScript m_groupFilter;
    MissionListModel m_alerts;
    MissionListModel m_storms;
    MissionListModel m_groups;

    QString m_status;
    int m_currentTab = 0;
    double m_alertsHeight = kClearedAlertsHeight;
    double m_stormsHeight = 0;
    double m_groupHeight = 0;
};

} // namespace lantern
