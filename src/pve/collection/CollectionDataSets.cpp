/*
 * Registers the shipped arrays with the data store and hands out the two that are kept, by
 * reference. Getters look up by the same path as `declare`, but name the whole vector type where
 * `declareArray` takes the element type.
 */
#include "pve/collection/CollectionDataSets.h"

#include "data/DataControlScript.h"
#include "pve/collection/Records.h"

namespace lantern {

void CollectionDataSets::declare(DataControlScript& store)
{
    store.declareArray<MythicLeadGroup>(QStringLiteral("Data/mythicleads"));
    store.declareArray<DefenderGroup>(QStringLiteral("Data/defenders"));
    store.declareArray<CBReward>(QStringLiteral("Data/cbrewards"));
    store.declareArray<DailyReward>(QStringLiteral("Data/dailyrewards"));
}

const std::vector<MythicLeadGroup>& CollectionDataSets::getMythicLeads(const DataControlScript& store)
{
    return store.kept<std::vector<MythicLeadGroup>>(QStringLiteral("Data/mythicleads"));
}

const std::vector<DefenderGroup>& CollectionDataSets::getDefenders(const DataControlScript& store)
{
    return store.kept<std::vector<DefenderGroup>>(QStringLiteral("Data/defenders"));
}

} // namespace lantern
