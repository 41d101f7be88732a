#pragma once

#include "pve/missions/FilterToggleModel.h"
#include "pve/missions/MissionFilterTable.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class PrefStore;

/// What one mission filter shows, frozen at the moment it was taken: the filter's tests with the
/// toggles' values copied, so a list can be built away from the UI thread while the player flips
/// toggles. A toggle flipped later applies at the next fill, as it does today.
class MissionFilterSnapshot {
public:
    [[nodiscard]] bool isZoneOnName(const QString& zoneName) const;
    [[nodiscard]] bool isRewardOnName(const QString& rewards) const;
    /// The group filter's test of a mission's alert rewards; shown by any other filter.
    [[nodiscard]] bool isAlertOnName(const QString& rewards) const;

private:
    friend class MissionFilter;
    MissionFilterSnapshot(const MissionFilterTable& table, const std::vector<FilterToggle>& zones)
        : m_table(&table)
        , m_zones(&zones)
    {
    }
    [[nodiscard]] bool on(const QString& key) const { return m_on.value(key, true); }

    // Both live as long as the filter, which lives for the run.
    const MissionFilterTable* m_table;
    const std::vector<FilterToggle>* m_zones;
    QHash<QString, bool> m_on;
};

/// One mission filter panel, made from its table: toggles stored as 1 (on) or 0 (off) in the
/// preference store (absent counts as on), the widgets synced once per run, the zone test, the
/// ordered reward tests in which the first matching row decides, and the collapsible panel. The
/// three filters of the mission lists are its three configurations.
class MissionFilter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The mission controller holds its filters")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(lantern::FilterToggleModel* toggles READ toggles CONSTANT)
    Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged)
    Q_PROPERTY(bool showExpandIcon READ showExpandIcon NOTIFY expandedChanged)
    Q_PROPERTY(bool showCollapseIcon READ showCollapseIcon NOTIFY expandedChanged)
public:
    /// `table` lives as long as the filter (the configurations keep theirs for the run).
    MissionFilter(PrefStore& prefs, const MissionFilterTable& table, QObject* parent = nullptr);

    /// Sets every toggle widget from its key the first time it is called in a run; later calls do
    /// nothing.
    void refreshUI();
    /// Flips the panel open or closed; each icon shows what the next tap does.
    Q_INVOKABLE void expandClicked();

    /// Runs the change handler of this name (such as "rewardToggledHeroXP"), which stores 1 or 0
    /// under its toggle's key; false when the filter has no handler of that name.
    bool toggled(const QString& handler, bool on);
    void setZoneEnabled(const QString& key, bool value);
    void setRewardEnabled(const QString& key, bool value);
    [[nodiscard]] bool isZoneOn(const QString& key) const;
    [[nodiscard]] bool isRewardOn(const QString& key) const;

    /// Whether the zone of this name is shown (exact, case-sensitive name).
    [[nodiscard]] bool isZoneOnName(const QString& zoneName) const;
    /// Whether a mission with this reward text is shown.
    [[nodiscard]] bool isRewardOnName(const QString& rewards) const;
    /// The tests with the toggles as they are now.
    [[nodiscard]] MissionFilterSnapshot snapshot() const;

    [[nodiscard]] const MissionFilterTable& table() const { return m_table; }
    [[nodiscard]] QString title() const { return m_table.title; }
    [[nodiscard]] FilterToggleModel* toggles() { return &m_toggles; }
    [[nodiscard]] bool expanded() const { return m_expanded; }
    [[nodiscard]] bool showExpandIcon() const { return m_showExpandIcon; }
    [[nodiscard]] bool showCollapseIcon() const { return !m_showExpandIcon; }
    [[nodiscard]] bool refreshed() const { return m_refreshed; }

Q_SIGNALS:
    void expandedChanged();

protected:
    /// Goes down `rules` in order; the first row that matches decides, no match shows.
    [[nodiscard]] bool passes(const QString& rewards, const std::vector<RewardRule>& rules) const;

private:
    void store(const QString& key, bool value);
    /// The key a handler name stores under; empty when the filter has no such handler.
    [[nodiscard]] QString keyOfHandler(const QString& handler) const;

    PrefStore& m_prefs;
    const MissionFilterTable& m_table;
    std::vector<FilterToggle> m_zoneToggles;
    FilterToggleModel m_toggles;
    bool m_expanded = false;
    bool m_showExpandIcon = true;
    bool m_refreshed = false;
};

} // namespace lantern
