/*
 * Fills a one-line card from a mission record, using one of its two reward texts for the line, the
 * icon and the rarity.
 */
#include "pve/missions/MissionAlertDescPrefabScript.h"

namespace lantern {

void MissionAlertDescPrefabScript::init(const MissionData& alert, bool isGroup)
{
    // This refers into the plain-reward cache; setMission below fills a different hash, so the
    // rank can still be read afterwards.
    const MissionCardParts::Rewards& rewards
        = parts().plainRewards(isGroup ? alert.missionRewardsASString : alert.alertRewardsASString);
    m_card.twoLine = false;
    m_card.rewards = rewards.line;
    m_card.rewardsShown = rewards.shown;
    setPowerLevel(alert.powerLevel);
    m_card.rewardIcon = rewards.icon;
    setMission(alert.missionType);
    setRarity(rewards.rank);
}

} // namespace lantern
