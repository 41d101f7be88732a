/*
 * Registers the record lists with the data store, tying each set's name to the element type its
 * entries are read as.
 */
#include "pvp/map/MapDataSets.h"

#include "data/DataControlScript.h"
#include "pvp/map/Records.h"

namespace lantern {

void MapDataSets::declare(DataControlScript& store)
{
    store.declareList<PvPWeaponType>(QStringLiteral("pvpweps"));
    store.declareList<PvPItem>(QStringLiteral("pvpitems"));
    store.declareList<QString>(QStringLiteral("maplocations"));
    store.declareList<MapMarkerType>(QStringLiteral("mapmarkers"));
}

} // namespace lantern
