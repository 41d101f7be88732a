#pragma once

#include "pvp/stats/ProfileSearchScript.h"
#include "pvp/stats/PvPProfileFilterScript.h"
#include "pvp/stats/PvPProfileStatsPrefabScriptV2.h"
#include "pvp/stats/Records.h"
#include "pvp/stats/StaleRetry.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

namespace lantern {

class Device;
class DialogPanelScript;
class AnalyticsGateway;
class Panel;
class QELPvPCompareScript;
class Scheduler;
class StatsClient;

/// The PvP stats search: looks a player up by name, shows the statistics of the mode chosen in
/// the filter, keeps the favourite names that feed its own and the comparison's drop-downs, asks
/// again while the service reports the data as stale, and shares a link to the player's stats
/// page. Every profile it shows becomes player 1 of the comparison.
class QELPvPSearchScript : public lantern::ProfileSearchScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The statistics wiring makes it")
    Q_PROPERTY(bool statsVisible READ statsVisible NOTIFY viewChanged)
    Q_PROPERTY(bool ltmNoteVisible READ ltmNoteVisible NOTIFY viewChanged)
    Q_PROPERTY(bool shareVisible READ shareVisible NOTIFY viewChanged)
    Q_PROPERTY(bool filterVisible READ filterVisible NOTIFY viewChanged)
    Q_PROPERTY(QString creditText READ creditText NOTIFY creditChanged)
    Q_PROPERTY(bool creditLinkVisible READ creditLinkVisible NOTIFY creditChanged)
    Q_PROPERTY(lantern::PvPProfileFilterScript* filter READ filterPointer CONSTANT)
    Q_PROPERTY(lantern::PvPProfileStatsPrefabScriptV2* stats READ statsPointer CONSTANT)
public:
    static constexpr const char* FAV_KEY = "PVP_FAV_JSON_DATA";
    static constexpr const char* kSiteUrlKey = "brStatsSiteURL";
    static constexpr const char* kShareUrlKey = "brStatsShareURL";
    static constexpr const char* kSiteTextKey = "brStatsSiteText";
    static constexpr const char* kSharingEnabledKey = "brStatsSharingEnabled";
    static constexpr const char* kDefaultSiteText = "Stats by us :)";
    static constexpr const char* kHelpTitle = "Profile Search Help";
    static constexpr const char* kHelpText
        = "These stats come from our servers, which compute them from the game's raw data. They should match the "
          "career page in the game; if they do not, please tell us through the Feedback button.\n\n"
          "Players are searched by their game account name. Console players must have linked their console "
          "account to a game account, and console names are only looked up when no game account has that "
          "name.\n\nThe game updates the stats every 15 minutes.";

    QELPvPSearchScript(StatsClient& stats, PrefStore& prefs, Scheduler& scheduler, Clock& clock, Device& device,
        AnalyticsGateway& analytics, DialogPanelScript& dialog, QObject* parent = nullptr);
    ~QELPvPSearchScript() override;

    /// The comparison that receives every profile shown and the favourites options.
    void setCompare(QELPvPCompareScript* compare);
    /// The stats panel: opened for a leaderboard player; closing it stops running stale re-asks.
    void setPanel(Panel* panel);

    /// When the view starts: resets what shows, builds the drop-downs, reads the credit settings.
    Q_INVOKABLE void start();
    Q_INVOKABLE void searchProfile() override;
    /// Opens the stats panel and searches a leaderboard player.
    void showLBData(const BRLeaderboardEntry& entry);
    Q_INVOKABLE void OpenUrl();
    Q_INVOKABLE void Share();
    Q_INVOKABLE void help();
    /// Ends the running stale re-asks, as when the panel closes.
    void stopStaleRetries();

    [[nodiscard]] bool isValidForShare() const;
    void setupFiltering();
    void applyFiltering();

    [[nodiscard]] bool statsVisible() const { return m_statsVisible; }
    [[nodiscard]] bool ltmNoteVisible() const { return m_ltmNote; }
    [[nodiscard]] bool shareVisible() const { return m_shareVisible; }
    [[nodiscard]] bool filterVisible() const { return m_filterVisible; }
    [[nodiscard]] QString creditText() const { return m_creditText; }
    [[nodiscard]] bool creditLinkVisible() const { return m_statsUrl.size() > 3; }
    [[nodiscard]] const std::optional<BRStatsTotals>& currentStats() const { return m_currentStats; }
    [[nodiscard]] int retries() const { return m_stale.retries(); }
    [[nodiscard]] PvPProfileFilterScript& filter() { return m_filter; }
    [[nodiscard]] PvPProfileStatsPrefabScriptV2& stats() { return m_statsBlock; }

Q_SIGNALS:
    void creditChanged();

protected:
    QStringList updateDD() override;

private:
    QCoro::Task<> getNewValues(QString searchName, quint64 generation);
    QCoro::Task<> getNewValuesTimed(QString username, int waitTime, quint64 generation);
    void Processjson(const QByteArray& text, const QString& searchName, quint64 generation);
    [[nodiscard]] bool viewClosed() const;

    PvPProfileFilterScript* filterPointer() { return &m_filter; }
    PvPProfileStatsPrefabScriptV2* statsPointer() { return &m_statsBlock; }

    StatsClient& m_stats;
    PrefStore& m_prefs;
    Device& m_device;
    AnalyticsGateway& m_analytics;
    DialogPanelScript& m_dialog;
    QPointer<QELPvPCompareScript> m_compare;
    QPointer<Panel> m_panel;

    PvPProfileFilterScript m_filter;
    PvPProfileStatsPrefabScriptV2 m_statsBlock;
    StaleRetry m_stale;
    // Bumped when the panel closes: a stale countdown started before then stops.
    quint64 m_staleRun = 0;

    std::optional<BRStatsTotals> m_currentStats;
    QString m_statsUrl;
    QString m_sharingUrl;
    QString m_creditText = QLatin1String(kDefaultSiteText);
    bool m_statsVisible = false;
    bool m_ltmNote = false;
    bool m_shareVisible = false;
    bool m_filterVisible = false;
};

} // namespace lantern
