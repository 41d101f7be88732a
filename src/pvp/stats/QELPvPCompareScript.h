#pragma once

#include "pvp/stats/FavoritesDropDown.h"
#include "pvp/stats/ObjectListModel.h"
#include "pvp/stats/PvPCompareProfilePrefabScript.h"
#include "pvp/stats/Records.h"
#include "pvp/stats/StaleRetry.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <optional>
#include <qcoro/qcorotask.h>

namespace lantern {

class AnalyticsGateway;
class Panel;
class Scheduler;
class StatsClient;

/// The comparison of two players: either player is searched by name or picked from the
/// favourites, player 1 is also filled with every profile the stats search shows, and once both
/// are known five cards (all modes, solo, duos, squads, limited-time modes) set them side by
/// side. Stale answers are asked again as in the stats search and never compared.
class QELPvPCompareScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The statistics wiring makes it")
    Q_PROPERTY(QString name1 READ name1 WRITE setName1 NOTIFY namesChanged)
    Q_PROPERTY(QString name2 READ name2 WRITE setName2 NOTIFY namesChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(bool statusAlert READ statusAlert NOTIFY statusChanged)
    Q_PROPERTY(bool searchEnabled READ searchEnabled NOTIFY searchEnabledChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY searchEnabledChanged)
    Q_PROPERTY(QString phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(lantern::FavoritesDropDown* favorites1 READ favorites1Pointer CONSTANT)
    Q_PROPERTY(lantern::FavoritesDropDown* favorites2 READ favorites2Pointer CONSTANT)
    Q_PROPERTY(lantern::ObjectListModel* cards READ cardsPointer CONSTANT)
public:
    /// The height of the comparison content once the five cards are shown, in layout units.
    static constexpr int kContentHeight = 4750;

    QELPvPCompareScript(
        StatsClient& stats, Scheduler& scheduler, AnalyticsGateway& analytics, QObject* parent = nullptr);
    ~QELPvPCompareScript() override;

    /// The comparison panel; when it closes, running stale re-asks stop.
    void setPanel(Panel* panel);

    Q_INVOKABLE void searchProfile(bool player1);
    Q_INVOKABLE void favoriteChanged1(int index);
    Q_INVOKABLE void favoriteChanged2(int index);
    /// Player 1 becomes `profile` (its name shows in player 1's input); nothing is compared yet.
    void setProfile1(const BRStatsResponse& profile);
    /// The favourites options for both drop-downs (placeholder first); selects the placeholder.
    void setFavoriteOptions(const QStringList& options);
    /// Ends the stale re-asks of both players, as when the panel closes.
    void stopStaleRetries();

    [[nodiscard]] QString name1() const { return m_name[0]; }
    [[nodiscard]] QString name2() const { return m_name[1]; }
    void setName1(const QString& name);
    void setName2(const QString& name);
    [[nodiscard]] QString statusText() const { return m_status; }
    [[nodiscard]] bool statusAlert() const { return m_statusAlert; }
    [[nodiscard]] bool searchEnabled() const { return !m_slot[0].running && !m_slot[1].running; }
    [[nodiscard]] bool busy() const { return !searchEnabled(); }
    /// "loading" while a player is fetched, "error" after a failed fetch, "empty" until both
    /// players are there, else "ready".
    [[nodiscard]] QString phase() const;
    [[nodiscard]] FavoritesDropDown& favorites1() { return m_favorites[0]; }
    [[nodiscard]] FavoritesDropDown& favorites2() { return m_favorites[1]; }
    [[nodiscard]] ObjectListModel& cards() { return m_cards; }
    [[nodiscard]] const std::optional<BRStatsResponse>& profile1() const { return m_slot[0].profile; }
    [[nodiscard]] const std::optional<BRStatsResponse>& profile2() const { return m_slot[1].profile; }
    [[nodiscard]] int retries(bool player1) const { return m_slot[player1 ? 0 : 1].stale.retries(); }

    /// Compares when both players are known, else says which one is missing.
    void performCompare();
    void clearContent();

Q_SIGNALS:
    void namesChanged();
    void statusChanged();
    void searchEnabledChanged();
    void phaseChanged();
    /// The content was rebuilt and its view should scroll back to the top.
    void scrollToTop();

private:
    /// One player's side: its profile and the search under way for it. Each search carries a
    /// generation number, so a late answer for an older search of the same player is dropped.
    struct Slot {
        explicit Slot(Scheduler& scheduler)
            : stale(scheduler)
        {
        }
        std::optional<BRStatsResponse> profile;
        StaleRetry stale;
        quint64 generation = 0;
        bool running = false;
    };

    QCoro::Task<> getNewValues(QString name, bool player1, quint64 generation);
    QCoro::Task<> getNewValuesTimed(QString username, int waitTime, bool player1, quint64 generation);
    void Processjson(const QByteArray& text, bool player1, quint64 generation);
    void favoriteChanged(int index, bool player1);
    void setStatus(const QString& text, bool alert = false);
    void setRunning(bool player1, bool running);
    [[nodiscard]] bool isCurrent(bool player1, quint64 generation) const;
    [[nodiscard]] Slot& slot(bool player1) { return m_slot[player1 ? 0 : 1]; }

    FavoritesDropDown* favorites1Pointer() { return &m_favorites[0]; }
    FavoritesDropDown* favorites2Pointer() { return &m_favorites[1]; }
    ObjectListModel* cardsPointer() { return &m_cards; }

    StatsClient& m_stats;
    AnalyticsGateway& m_analytics;
    QPointer<Panel> m_panel;
    std::array<Slot, 2> m_slot;
    std::array<QString, 2> m_name;
    std::array<FavoritesDropDown, 2> m_favorites;
    // The five cards, children of this controller, loaded again for every comparison.
    std::vector<PvPCompareProfilePrefabScript*> m_cardViews;
    ObjectListModel m_cards;
    // Bumped when the panel closes: a stale countdown started before then stops.
    quint64 m_staleRun = 0;
    QString m_status;
    bool m_statusAlert = false;
};

} // namespace lantern
