#pragma once

namespace lantern {

class MapChestScript;
class PvPItemListScript;
class PvPWeaponListScript;
struct CoreContext;

/// What the map and the arsenal offer the features wired after them.
struct MapWired {
    MapChestScript& map;
    PvPWeaponListScript& weapons;
    PvPItemListScript& items;
};

/// Wires the map ("map", fed by "mapmarkers" and "maplocations", and told of newer pictures by
/// the update pipeline) and the arsenal ("pvpweapons" and "pvpitems" with their pickers, fed by
/// "pvpweps" and "pvpitems"), each with its PvP menu entry.
MapWired wireMap(const CoreContext& core);

} // namespace lantern
