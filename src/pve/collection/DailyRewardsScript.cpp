/*
 * Sets up the shared reward track for login days and turns the shipped records into its entries.
 */
#include "pve/collection/DailyRewardsScript.h"

#include "pve/collection/Records.h"
#include "pve/collection/RewardTrackRules.h"

namespace lantern {

DailyRewardsScript::DailyRewardsScript(ColorResolveScript& colors, Panel* panel, QObject* parent)
    : RewardTrackScript({ QStringLiteral("Daily Rewards"), QStringLiteral("Day"), 7, &RewardTrackRules::dailyRarity,
                            &RewardTrackRules::dailyIcon },
        colors, panel, parent)
{
}

void DailyRewardsScript::setData(const std::vector<DailyReward>& rewards)
{
    std::vector<Entry> entries;
    entries.reserve(rewards.size());
    for (const DailyReward& r : rewards) {
        // The record's own `day` is not read: the track numbers by position, so the first entry is
        // "Day 1". Login rewards have no category, hence the empty second text.
        entries.push_back({ r.reward, QString() });
    }
    setEntries(std::move(entries));
}

} // namespace lantern
