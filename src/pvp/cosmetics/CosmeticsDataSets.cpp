/*
 * Registers with the data store what the cosmetics code takes from it: a place among the consumers
 * of the colours, three typed catalogue documents and the lists of videos.
 */
#include "pvp/cosmetics/CosmeticsDataSets.h"

#include "data/DataControlScript.h"
#include "pvp/cosmetics/Records.h"

namespace lantern {

void CosmeticsDataSets::declare(DataControlScript& store)
{
    store.declarePlaces(
        QStringLiteral("colors"), { { QString::fromLatin1(kRaritySelection), DataControlScript::Occasion::PvPLoad } });
    store.declareDocument<CosmeticsData>(QStringLiteral("cosmetics-major"));
    store.declareDocument<CosmeticsData>(QStringLiteral("cosmetics-minor"));
    store.declareDocument<UpcomingData>(QStringLiteral("cosmetics-upcoming"));
    store.declareList<EmoteEntry>(QStringLiteral("youtube"));
    // One list for each entry of the store's own table, so a set added there is declared here too.
    for (const auto& set : DataControlScript::videoSets()) {
        store.declareList<SimpleYTEntry>(QString::fromLatin1(set.fileName));
    }
}

} // namespace lantern
