#include "root/DataSetDeclarations.h"

#include "app/widgets/WidgetsDataSets.h"
#include "pve/collection/CollectionDataSets.h"
#include "pve/heroes/HeroesDataSets.h"
#include "pve/weapons/WeaponsDataSets.h"
#include "pvp/challenges/ChallengesDataSets.h"
#include "pvp/cosmetics/CosmeticsDataSets.h"
#include "pvp/map/MapDataSets.h"
#include "services/notifications/NotificationsDataSets.h"

namespace lantern {

void declareDataSets(DataControlScript& store)
{
    // Places of one set are appended in this order: the colour resolver before the rarity chooser.
    WidgetsDataSets::declare(store);
    HeroesDataSets::declare(store);
    WeaponsDataSets::declare(store);
    CollectionDataSets::declare(store);
    CosmeticsDataSets::declare(store);
    ChallengesDataSets::declare(store);
    MapDataSets::declare(store);
    NotificationsDataSets::declare(store);
}

} // namespace lantern
