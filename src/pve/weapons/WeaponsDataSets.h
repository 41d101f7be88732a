#pragma once

#include <vector>

namespace lantern {

class DataControlScript;
struct STWWeapon;
struct TrapInformation;

/// The data sets that carry the weapon and trap records, with the fixed order of their
/// consumers: the catalogue lists before the owned-gear lists. The store keeps both lists for
/// the collection-book summary.
class WeaponsDataSets {
public:
    // Places among the consumers of "stw_weapons" and of "traps", in this order.
    static constexpr const char* kWeaponList = "WeaponListScript.initList";
    static constexpr const char* kMyWeaponsList = "MyWeaponsListScript.initList";
    static constexpr const char* kTrapList = "TrapListScript.initList";
    static constexpr const char* kMyTrapsList = "MyTrapsListScript.initList";

    static void declare(DataControlScript& store);

    /// The kept lists; empty before the PvE group has loaded.
    [[nodiscard]] static const std::vector<TrapInformation>& getTraps(const DataControlScript& store);
    [[nodiscard]] static const std::vector<STWWeapon>& getSTWWeapons(const DataControlScript& store);
};

} // namespace lantern
