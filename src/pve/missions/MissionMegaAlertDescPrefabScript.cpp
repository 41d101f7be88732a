/*
 * Fills a two-line card from one mission: each reward text is looked up in the shared card parts,
 * which supply its icon, line, visibility and rank.
 */
#include "pve/missions/MissionMegaAlertDescPrefabScript.h"

#include <algorithm>

namespace lantern {

void MissionMegaAlertDescPrefabScript::init(const MissionData& alert)
{
    // `MissionRow::cardRow` reads this flag to choose the "twoLine" row kind instead of "card".
    m_card.twoLine = true;
    setPowerLevel(alert.powerLevel);

    const MissionCardParts::Rewards& missionRewards = parts().missionRewards(alert.missionRewardsASString);
    m_card.rewardIcon = missionRewards.icon;
    m_card.rewards = missionRewards.line;
    m_card.rewardsShown = missionRewards.shown;

    const MissionCardParts::Rewards& alertRewards = parts().alertRewards(alert.alertRewardsASString);
    m_card.alertIcon = alertRewards.icon;
    m_card.alertRewards = alertRewards.line;
    m_card.alertRewardsShown = alertRewards.shown;

    setMission(alert.missionType);

    // The best rarity either line names, as abbreviated.
    setRarity(std::max(missionRewards.rank, alertRewards.rank));
}

} // namespace lantern
