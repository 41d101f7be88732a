/*
 * Declares the set under the name and type that wireHeroes subscribes with.
 */
#include "pve/heroes/HeroesDataSets.h"

#include "data/DataControlScript.h"
#include "pve/heroes/Records.h"

namespace lantern {

void HeroesDataSets::declare(DataControlScript& store)
{
    store.declareSingle<HeroesData>(QStringLiteral("heroesv2"));
}

} // namespace lantern
