#pragma once

#include "pvp/stats/ObjectListModel.h"
#include "pvp/stats/ProfileSearchScript.h"
#include "pvp/stats/StWStatsRowPrefab.h"

#include <QtQml/qqmlregistration.h>
#include <functional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace lantern {

class DialogPanelScript;
class AnalyticsGateway;
class StatsClient;

/// The PvE profile search: looks a player's "Save the World" profile up by name and lists the
/// rows the service returns, each with an optional shipped icon. It keeps its own favourites,
/// separate from the PvP ones, and can open the research alarm with the profile's uncollected
/// research points filled in.
class QELPvESearchScript : public lantern::ProfileSearchScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The statistics wiring makes it")
    Q_PROPERTY(bool profileVisible READ profileVisible NOTIFY viewChanged)
    Q_PROPERTY(int panelWidth READ panelWidth CONSTANT)
    Q_PROPERTY(int panelHeight READ panelHeight NOTIFY viewChanged)
    Q_PROPERTY(QString uncollectedResearch READ uncollectedResearch NOTIFY viewChanged)
    Q_PROPERTY(lantern::ObjectListModel* rows READ rowsPointer CONSTANT)
public:
    static constexpr const char* FAV_KEY = "PVE_FAV_JSON_DATA";
    static constexpr int kRowHeight = 90;
    static constexpr int kPanelPadding = 100;
    static constexpr int kPanelWidth = 1010;
    /// The title of the profile row that holds the research points not yet collected.
    static constexpr const char* kUncollectedResearchTitle = "Uncollected Research";
    static constexpr const char* kHelpTitle = "PvE Profile Search Help";
    static constexpr const char* kHelpText
        = "Profiles come from our game server, which reads them from the game's own servers, so this feature "
          "needs an internet connection.\n\nConsole players who have not linked their game account cannot be "
          "found.\n\nIf something is wrong, please tell us through the Feedback button.";

    QELPvESearchScript(StatsClient& stats, PrefStore& prefs, Clock& clock, AnalyticsGateway& analytics,
        DialogPanelScript& dialog, StWStatsRowPrefab::IconLookup icons = &StWStatsRowPrefab::shippedIcon,
        QObject* parent = nullptr);
    ~QELPvESearchScript() override;

    /// What opening the research alarm does, given the uncollected points as decimal text.
    void setResearchAlarmOpener(std::function<void(const QString&)> opener) { m_openAlarm = std::move(opener); }

    /// When the view starts: hides the buttons and the profile, builds the drop-down.
    Q_INVOKABLE void start();
    Q_INVOKABLE void searchProfile() override;
    Q_INVOKABLE void help();
    /// Opens the research alarm, pre-filled with this profile's uncollected research points.
    Q_INVOKABLE void openResearchAlarm();

    [[nodiscard]] bool profileVisible() const { return m_profileVisible; }
    [[nodiscard]] int panelWidth() const { return kPanelWidth; }
    [[nodiscard]] int panelHeight() const { return m_rowCount * kRowHeight + kPanelPadding; }
    [[nodiscard]] QString uncollectedResearch() const { return m_uncollected; }
    [[nodiscard]] ObjectListModel& rows() { return m_rows; }
    [[nodiscard]] StWStatsRowPrefab* row(int i) const;

private:
    QCoro::Task<> getNewValues(QString searchName, quint64 generation);
    void Processjson(const QByteArray& text, const QString& searchName);
    void hideButton();
    void clearContent();
    StWStatsRowPrefab* rowView(qsizetype i);

    ObjectListModel* rowsPointer() { return &m_rows; }

    StatsClient& m_stats;
    AnalyticsGateway& m_analytics;
    DialogPanelScript& m_dialog;
    StWStatsRowPrefab::IconLookup m_icons;
    std::function<void(const QString&)> m_openAlarm;
    // Row views, children of this controller, reused from one profile to the next.
    std::vector<StWStatsRowPrefab*> m_rowViews;
    ObjectListModel m_rows;
    int m_rowCount = 0;
    QString m_uncollected;
    bool m_profileVisible = false;
};

} // namespace lantern
