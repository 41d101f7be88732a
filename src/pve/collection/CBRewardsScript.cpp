/*
 * Configures the shared reward track with the collection book's title, level label, rarity and
 * icon rules, and hands it the reward list as plain entries.
 */
#include "pve/collection/CBRewardsScript.h"

#include "pve/collection/Records.h"
#include "pve/collection/RewardTrackRules.h"

namespace lantern {

CBRewardsScript::CBRewardsScript(ColorResolveScript& colors, Panel* panel, QObject* parent)
    : RewardTrackScript({ QStringLiteral("Collection Book Rewards"), QStringLiteral("Level"), 10,
                            &RewardTrackRules::collectionBookRarity, &RewardTrackRules::collectionBookIcon },
        colors, panel, parent)
{
}

void CBRewardsScript::initList(const std::vector<CBReward>& cbRewards)
{
    // Only the reward and its type are carried over, in the order given, so the list must arrive
    // in level order.
    std::vector<Entry> entries;
    entries.reserve(cbRewards.size());
    for (const CBReward& r : cbRewards) {
        entries.push_back({ r.reward, r.rewardType });
    }
    setEntries(std::move(entries));
}

} // namespace lantern
