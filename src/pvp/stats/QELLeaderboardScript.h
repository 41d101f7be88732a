#pragma once

#include "pvp/stats/LeaderboardEntryScript.h"
#include "pvp/stats/ObjectListModel.h"
#include "pvp/stats/Records.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace lantern {

class Clock;
class DialogPanelScript;
class AnalyticsGateway;
class Panel;
class QELPvPSearchScript;
class StatsClient;

/// The wins leaderboard: the top 50 players of one squad size and one input method. The
/// leaderboards are fetched once a run (until a non-empty answer has arrived, every change of
/// the drop-downs asks again); later changes only choose among them.
class QELLeaderboardScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The statistics wiring makes it")
    Q_PROPERTY(QStringList teamLabels READ teamLabels CONSTANT)
    Q_PROPERTY(QStringList inputLabels READ inputLabels CONSTANT)
    Q_PROPERTY(int teamIndex READ teamIndex NOTIFY selectionChanged)
    Q_PROPERTY(int inputIndex READ inputIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString titleText READ titleText NOTIFY titleChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(bool statusIsError READ statusIsError NOTIFY statusChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QString loadedAt READ loadedAt NOTIFY statusChanged)
    Q_PROPERTY(lantern::ObjectListModel* rows READ rowsPointer CONSTANT)
public:
    static constexpr int kMaxRows = 50;
    /// Status texts are cut to this length: a failed request may carry a whole error page.
    static constexpr int kStatusLimit = 150;
    static constexpr const char* kHelpTitle = "BR Leaderboard Help";
    static constexpr const char* kHelpText
        = "The leaderboards come from our servers, which read them from the game's servers, so this feature needs "
          "an internet connection. The lists should match the game's global wins leaderboards.\n\n"
          "Tap the \"...\" button on a row to see all of that player's stats.\n\n"
          "If something looks wrong, please tell us by e-mail.";

    QELLeaderboardScript(StatsClient& stats, Clock& clock, AnalyticsGateway& analytics, DialogPanelScript& dialog,
        QObject* parent = nullptr);
    ~QELLeaderboardScript() override;

    /// The stats search that a row's "..." button opens.
    void setSearch(QELPvPSearchScript* search);
    /// The leaderboard panel, opened by `loadAndShow`.
    void setPanel(Panel* panel);

    /// The menu entry: fetches when nothing is loaded yet and opens the panel.
    Q_INVOKABLE void loadAndShow();
    /// The squad-size drop-down chose position `index`.
    Q_INVOKABLE void teamChosen(int index);
    /// The input drop-down chose position `index`.
    Q_INVOKABLE void inputChosen(int index);
    /// Either drop-down changed: shows the chosen leaderboard, fetching first when none is loaded.
    void DDChanged();
    Q_INVOKABLE void help();

    [[nodiscard]] static QString getTeam(int position);
    [[nodiscard]] static QString getInput(int position);
    /// The first leaderboard of exactly the chosen keys, or none.
    [[nodiscard]] const BRLeaderboard* findLeaderboard() const;
    void displayData();

    [[nodiscard]] QStringList teamLabels() const;
    [[nodiscard]] QStringList inputLabels() const;
    [[nodiscard]] int teamIndex() const { return m_teamIndex; }
    [[nodiscard]] int inputIndex() const { return m_inputIndex; }
    [[nodiscard]] QString titleText() const { return m_title; }
    [[nodiscard]] QString statusText() const { return m_status; }
    [[nodiscard]] bool statusIsError() const { return m_statusIsError; }
    [[nodiscard]] bool busy() const { return m_busy; }
    /// "loading" while the leaderboards are fetched, "error" after a failed fetch, "empty"
    /// without rows, else "ready".
    [[nodiscard]] QString phase() const;
    /// When the leaderboards shown were fetched ("H:mm"); empty before the first answer.
    [[nodiscard]] QString loadedAt() const { return m_loadedAt; }
    [[nodiscard]] bool hasData() const { return m_data.has_value(); }
    [[nodiscard]] ObjectListModel& rows() { return m_rows; }
    [[nodiscard]] LeaderboardEntryScript* row(int i) const;

Q_SIGNALS:
    void selectionChanged();
    void titleChanged();
    void statusChanged();
    void busyChanged();
    void phaseChanged();

private:
    QCoro::Task<> fetchData();
    [[nodiscard]] QString teamLabel() const;
    [[nodiscard]] QString inputLabel() const;
    void setStatus(const QString& text, bool isError = false);
    void setTitle(const QString& text);
    void setBusy(bool on);
    ObjectListModel* rowsPointer() { return &m_rows; }

    StatsClient& m_stats;
    Clock& m_clock;
    AnalyticsGateway& m_analytics;
    DialogPanelScript& m_dialog;
    QPointer<QELPvPSearchScript> m_search;
    QPointer<Panel> m_panel;
    std::optional<BRLeaderboardResponse> m_data;
    // The 50 rows, children of this controller, created on the first display.
    std::vector<LeaderboardEntryScript*> m_entries;
    ObjectListModel m_rows;
    // Only the answer of the newest fetch is used.
    quint64 m_fetchGeneration = 0;
    int m_teamIndex = 0;
    int m_inputIndex = 0;
    QString m_title;
    QString m_status;
    QString m_loadedAt;
    bool m_statusIsError = false;
    bool m_busy = false;
};

} // namespace lantern
