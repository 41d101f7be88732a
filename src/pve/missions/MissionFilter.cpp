#include "pve/missions/MissionFilter.h"

#include "platform/PrefStore.h"

namespace lantern {

MissionFilter::MissionFilter(PrefStore& prefs, QString title, ZoneKeys zones, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_title(std::move(title))
    , m_zones(std::move(zones))
{
}

void MissionFilter::addZoneToggles()
{
    m_toggles.addCaption(QStringLiteral("Zones"));
    m_toggles.addToggle(QStringLiteral("Stonewood"), m_zones.stonewood, [this](bool on) { zoneToggledSW(on); });
    m_toggles.addToggle(QStringLiteral("Plankerton"), m_zones.plankerton, [this](bool on) { zoneToggledPL(on); });
    m_toggles.addToggle(QStringLiteral("Canny Valley"), m_zones.cannyValley, [this](bool on) { zoneToggledCV(on); });
    m_toggles.addToggle(QStringLiteral("Twine Peaks"), m_zones.twinePeaks, [this](bool on) { zoneToggledTP(on); });
}

void MissionFilter::refreshUI()
{
    if (m_refreshed) {
        return;
    }
    m_toggles.syncAll([this](const QString& key) { return isRewardOn(key); });
    m_refreshed = true;
}

void MissionFilter::expandClicked()
{
    m_showExpandIcon = m_expanded;
    m_expanded = !m_expanded;
    Q_EMIT expandedChanged();
}

void MissionFilter::store(const QString& key, bool value)
{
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
    if (zoneName == QLatin1String("Stonewood")) {
        return isZoneOn(m_zones.stonewood);
    }
    if (zoneName == QLatin1String("Plankerton")) {
        return isZoneOn(m_zones.plankerton);
    }
    if (zoneName == QLatin1String("Canny Valley")) {
        return isZoneOn(m_zones.cannyValley);
    }
    if (zoneName == QLatin1String("Twine Peaks")) {
        return isZoneOn(m_zones.twinePeaks);
    }
    return isOtherZoneOn(zoneName);
}

bool MissionFilter::passes(const QString& rewards, const std::vector<RewardRule>& rules) const
{
    for (const RewardRule& rule : rules) {
        const bool matches = std::any_of(
            rule.words.begin(), rule.words.end(), [&rewards](const QString& word) { return rewards.contains(word); });
        if (!matches) {
            continue;
        }
        switch (rule.kind) {
        case RewardRule::Kind::AlwaysShown:
            return true;
        case RewardRule::Kind::ShownWhenOn:
            if (isRewardOn(rule.key)) {
                return true;
            }
            break;
        case RewardRule::Kind::Decides:
            return isRewardOn(rule.key);
        }
    }
    return true;
}

} // namespace lantern
