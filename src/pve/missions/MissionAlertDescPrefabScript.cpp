#include "pve/missions/MissionAlertDescPrefabScript.h"

namespace lantern {

void MissionAlertDescPrefabScript::init(const MissionData& alert, bool isGroup)
{
    const QString& rewards = isGroup ? alert.missionRewardsASString : alert.alertRewardsASString;
    m_card.twoLine = false;
    m_card.rewards = filterReward(rewards);
    setPowerLevel(alert.powerLevel);
    m_card.rewardIcon = rewardIconFor(rewards);
    setMission(alert.missionType);

    // Each later match overrides the earlier: the best rarity named wins.
    if (rewards.contains(QLatin1String("Rare"))) {
        setRarity(QStringLiteral("Rare"));
    }
    if (rewards.contains(QLatin1String("Epic"))) {
        setRarity(QStringLiteral("Epic"));
    }
    if (rewards.contains(QLatin1String("Legendary")) || rewards.contains(QLatin1String("vBucks"))) {
        setRarity(QStringLiteral("Legendary"));
    }
    if (rewards.contains(QLatin1String("Mythic"))) {
        setRarity(QStringLiteral("Mythic"));
    }
}

} // namespace lantern
