/*
 * Registers the battle pass as a single record and the trackables as a list, each under its set
 * name.
 */
#include "pvp/challenges/ChallengesDataSets.h"

#include "data/DataControlScript.h"
#include "pvp/challenges/Records.h"

namespace lantern {

void ChallengesDataSets::declare(DataControlScript& store)
{
    store.declareSingle<BPData>(QStringLiteral("bpdata"));
    store.declareList<BRTrackable>(QStringLiteral("brtrackables"));
}

} // namespace lantern
