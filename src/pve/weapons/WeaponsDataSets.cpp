/*
 * Declares the weapon and trap lists to the data store and reads the kept copies back. The key and
 * record type used for reading have to match those declared.
 */
#include "pve/weapons/WeaponsDataSets.h"

#include "data/DataControlScript.h"
#include "pve/weapons/Records.h"

namespace lantern {

void WeaponsDataSets::declare(DataControlScript& store)
{
    // Consumers that register with onList must use these same names to take their place in the
    // order.
    store.declareList<STWWeapon>(QStringLiteral("stw_weapons"),
        { { QString::fromLatin1(kWeaponList) }, { QString::fromLatin1(kMyWeaponsList) } });
    store.declareList<TrapInformation>(
        QStringLiteral("traps"), { { QString::fromLatin1(kTrapList) }, { QString::fromLatin1(kMyTrapsList) } });
}

const std::vector<TrapInformation>& WeaponsDataSets::getTraps(const DataControlScript& store)
{
    return store.kept<std::vector<TrapInformation>>(QStringLiteral("traps"));
}

const std::vector<STWWeapon>& WeaponsDataSets::getSTWWeapons(const DataControlScript& store)
{
    return store.kept<std::vector<STWWeapon>>(QStringLiteral("stw_weapons"));
}

} // namespace lantern
