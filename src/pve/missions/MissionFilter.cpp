/*
 * Decides what a mission list shows by two separate tests, one on the zone name and one on the
 * reward text. Both are templates over a function that tells whether a key is on: the live filter
 * reads the preference store, a snapshot reads its own copied values, so the two follow the same
 * rules. Changes from the widgets and from named handlers both end in store(), which keeps the
 * preference and the widget in step.
 */
#include "pve/missions/MissionFilter.h"

#include "platform/Log.h"
#include "platform/PrefStore.h"

#include <algorithm>

namespace lantern {
namespace {

    /// Whether the zone of this name is shown, `on` telling each key's toggle.
    template <class On>
    bool zoneShown(
        const MissionFilterTable& table, const std::vector<FilterToggle>& zones, const QString& zoneName, const On& on)
    {
        // The label shown on the panel is also the name compared with the feed's zone, so
        // rewording a label would stop its zone from matching.
        for (const FilterToggle& zone : zones) {
            if (zoneName == zone.label) {
                return on(zone.key);
            }
        }
        if (table.otherZones == MissionFilterTable::OtherZones::ShownWithWarning) {
            Log::warning(QStringLiteral("missions"), QStringLiteral("Unable to find zone in filter:") + zoneName);
            return true;
        }
        return on(table.zones.stonewood);
    }

    /// Goes down `rules` in order; the first row that matches decides, no match shows.
    template <class On> bool rulesPass(const QString& rewards, const std::vector<RewardRule>& rules, const On& on)
    {
        // Row order matters. Suppose a text matches a ShownWhenOn row that is off and then a
        // Decides row that is off: the second row hides it. Without that second row the end of the
        // list is reached and the mission is shown, so a ShownWhenOn row never hides anything by
        // itself.
        for (const RewardRule& rule : rules) {
            const bool matches = std::any_of(rule.words.begin(), rule.words.end(),
                [&rewards](const QString& word) { return rewards.contains(word); });
            if (!matches) {
                continue;
            }
            switch (rule.kind) {
            case RewardRule::Kind::AlwaysShown:
                return true;
            case RewardRule::Kind::ShownWhenOn:
                if (on(rule.key)) {
                    return true;
                }
                // Leaves the switch only; the loop goes on to the next row.
                break;
            case RewardRule::Kind::Decides:
                return on(rule.key);
            }
        }
        // Also the result for an empty rule list.
        return true;
    }

} // namespace

// The zone toggles are members because snapshots keep a pointer to them. Their handler names are
// the same in every filter, while their keys come from the table.
MissionFilter::MissionFilter(PrefStore& prefs, const MissionFilterTable& table, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_table(table)
    , m_zoneToggles {
        { QStringLiteral("Stonewood"), table.zones.stonewood, QStringLiteral("zoneToggledSW") },
        { QStringLiteral("Plankerton"), table.zones.plankerton, QStringLiteral("zoneToggledPL") },
        { QStringLiteral("Canny Valley"), table.zones.cannyValley, QStringLiteral("zoneToggledCV") },
        { QStringLiteral("Twine Peaks"), table.zones.twinePeaks, QStringLiteral("zoneToggledTP") },
    }
{
    m_toggles.addCaption(QStringLiteral("Zones"));
    for (const FilterToggle& zone : m_zoneToggles) {
        // The key is copied into the callback, which runs long after the loop has ended.
        m_toggles.addToggle(zone.label, zone.key, [this, key = zone.key](bool on) { setZoneEnabled(key, on); });
    }
    for (const FilterToggle& toggle : m_table.toggles) {
        // An empty key marks a caption, which gets no callback and stores nothing.
        if (toggle.key.isEmpty()) {
            m_toggles.addCaption(toggle.label);
        } else {
            m_toggles.addToggle(
                toggle.label, toggle.key, [this, key = toggle.key](bool on) { setRewardEnabled(key, on); });
        }
    }
}

void MissionFilter::refreshUI()
{
    if (m_refreshed) {
        return;
    }
    // One reader serves zone and reward keys alike, as both kinds are stored the same way. After
    // this sync, store() keeps the widgets current.
    m_toggles.syncAll([this](const QString& key) { return isRewardOn(key); });
    m_refreshed = true;
}

void MissionFilter::expandClicked()
{
    // Takes the old state before it is flipped, so the expand icon shows exactly when the panel is
    // closed. From closed, the first tap gives expand icon off and expanded on; swapping the two
    // lines would reverse the icons.
    m_showExpandIcon = m_expanded;
    m_expanded = !m_expanded;
    Q_EMIT expandedChanged();
}

QString MissionFilter::keyOfHandler(const QString& handler) const
{
    for (const auto* list : { &m_zoneToggles, &m_table.toggles }) {
        const auto it = std::find_if(
            list->begin(), list->end(), [&handler](const FilterToggle& t) { return t.handler == handler; });
        // Captions have an empty handler, so an empty name could find one of them; it is refused
        // here. The zone toggles are searched first.
        if (it != list->end() && !handler.isEmpty()) {
            return it->key;
        }
    }
    return {};
}

bool MissionFilter::toggled(const QString& handler, bool on)
{
    const QString key = keyOfHandler(handler);
    if (key.isEmpty()) {
        return false;
    }
    store(key, on);
    return true;
}

void MissionFilter::store(const QString& key, bool value)
{
    // Written as an explicit 0 when off, since an absent key counts as on.
    m_prefs.setInt(key, value ? 1 : 0);
    m_toggles.setChecked(key, value);
}

void MissionFilter::setZoneEnabled(const QString& key, bool value)
{
    store(key, value);
}

void MissionFilter::setRewardEnabled(const QString& key, bool value)
{
    store(key, value);
}

bool MissionFilter::isZoneOn(const QString& key) const
{
    return m_prefs.isFlagSet(key, 1);
}

bool MissionFilter::isRewardOn(const QString& key) const
{
    return m_prefs.isFlagSet(key, 1);
}

bool MissionFilter::isZoneOnName(const QString& zoneName) const
{
    return zoneShown(m_table, m_zoneToggles, zoneName, [this](const QString& key) { return isZoneOn(key); });
}

bool MissionFilter::isRewardOnName(const QString& rewards) const
{
    return passes(rewards, m_table.rewardRules);
}

bool MissionFilter::passes(const QString& rewards, const std::vector<RewardRule>& rules) const
{
    return rulesPass(rewards, rules, [this](const QString& key) { return isRewardOn(key); });
}

MissionFilterSnapshot MissionFilter::snapshot() const
{
    // The table and the zone list are only pointed to; the toggle values are what gets copied.
    MissionFilterSnapshot frozen(m_table, m_zoneToggles);
    for (const FilterToggle& zone : m_zoneToggles) {
        frozen.m_on.insert(zone.key, isZoneOn(zone.key));
    }
    for (const auto* rules : { &m_table.rewardRules, &m_table.alertRules }) {
        for (const RewardRule& rule : *rules) {
            // Rows without a key need no value. Each key the tests can ask for is copied here or
            // in the zone loop, because a missing one would read as on in the snapshot.
            if (!rule.key.isEmpty()) {
                frozen.m_on.insert(rule.key, isRewardOn(rule.key));
            }
        }
    }
    return frozen;
}

bool MissionFilterSnapshot::isZoneOnName(const QString& zoneName) const
{
    return zoneShown(*m_table, *m_zones, zoneName, [this](const QString& key) { return on(key); });
}

bool MissionFilterSnapshot::isRewardOnName(const QString& rewards) const
{
    return rulesPass(rewards, m_table->rewardRules, [this](const QString& key) { return on(key); });
}

bool MissionFilterSnapshot::isAlertOnName(const QString& rewards) const
{
    // A filter without alert rules has an empty list here, which lets each text pass.
    return rulesPass(rewards, m_table->alertRules, [this](const QString& key) { return on(key); });
}

} // namespace lantern
