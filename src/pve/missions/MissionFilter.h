#pragma once

#include "pve/missions/FilterToggleModel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

class PrefStore;

/// One row of a reward test: the words that make it match (any of them, case-sensitive) and what
/// a match decides.
struct RewardRule {
    enum class Kind {
        AlwaysShown, ///< a match shows the mission
        ShownWhenOn, ///< a match shows the mission when the key is on; otherwise the next rows decide
        Decides, ///< a match shows the mission exactly when the key is on
    };
    Kind kind;
    QStringList words;
    QString key;
};

/// The preference keys of the four main zones in one filter.
struct ZoneKeys {
    QString stonewood;
    QString plankerton;
    QString cannyValley;
    QString twinePeaks;
};

/// What the three mission filter panels share: toggles stored as 1 (on) or 0 (off) in the
/// preference store (absent counts as on), the widgets synced once per run, the zone test, the
/// ordered reward tests in which the first matching row decides, and the collapsible panel.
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
    /// Sets every toggle widget from its key the first time it is called in a run; later calls do
    /// nothing.
    void refreshUI();
    /// Flips the panel open or closed; each icon shows what the next tap does.
    Q_INVOKABLE void expandClicked();

    // The zone toggles' change handlers, the same in every filter.
    void zoneToggledSW(bool on) { setZoneEnabled(m_zones.stonewood, on); }
    void zoneToggledPL(bool on) { setZoneEnabled(m_zones.plankerton, on); }
    void zoneToggledCV(bool on) { setZoneEnabled(m_zones.cannyValley, on); }
    void zoneToggledTP(bool on) { setZoneEnabled(m_zones.twinePeaks, on); }

    void setZoneEnabled(const QString& key, bool value);
    void setRewardEnabled(const QString& key, bool value);
    [[nodiscard]] bool isZoneOn(const QString& key) const;
    [[nodiscard]] bool isRewardOn(const QString& key) const;

    /// Whether the zone of this name is shown (exact, case-sensitive name).
    [[nodiscard]] bool isZoneOnName(const QString& zoneName) const;
    /// Whether a mission with this reward text is shown.
    [[nodiscard]] virtual bool isRewardOnName(const QString& rewards) const = 0;

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] FilterToggleModel* toggles() { return &m_toggles; }
    [[nodiscard]] bool expanded() const { return m_expanded; }
    [[nodiscard]] bool showExpandIcon() const { return m_showExpandIcon; }
    [[nodiscard]] bool showCollapseIcon() const { return !m_showExpandIcon; }
    [[nodiscard]] bool refreshed() const { return m_refreshed; }

Q_SIGNALS:
    void expandedChanged();

protected:
    MissionFilter(PrefStore& prefs, QString title, ZoneKeys zones, QObject* parent);

    /// Goes down `rules` in order; the first row that matches decides, no match shows.
    [[nodiscard]] bool passes(const QString& rewards, const std::vector<RewardRule>& rules) const;
    /// The answer for a zone outside the four main zones.
    [[nodiscard]] virtual bool isOtherZoneOn(const QString& zoneName) const = 0;
    [[nodiscard]] const ZoneKeys& zoneKeys() const { return m_zones; }

    /// Adds the four zone toggles with their handlers, under a caption.
    void addZoneToggles();

    PrefStore& m_prefs;
    FilterToggleModel m_toggles;

private:
    void store(const QString& key, bool value);

    QString m_title;
    ZoneKeys m_zones;
    bool m_expanded = false;
    bool m_showExpandIcon = true;
    bool m_refreshed = false;
};

} // namespace lantern
