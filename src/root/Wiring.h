#pragma once

#include "app/links/LinksWiring.h"
#include "app/widgets/CoreContext.h"
#include "feeds/FeedsWiring.h"
#include "pve/collection/CollectionWiring.h"
#include "pve/heroes/HeroesWiring.h"
#include "pve/missions/MissionsWiring.h"
#include "pve/weapons/WeaponsWiring.h"
#include "pvp/challenges/ChallengesWiring.h"
#include "pvp/cosmetics/CosmeticsWiring.h"
#include "pvp/map/MapWiring.h"
#include "pvp/stats/StatsWiring.h"
#include "services/ads/AdsWiring.h"
#include "services/notifications/NotificationsWiring.h"
#include "services/notifications/ResearchAlarmWiring.h"

namespace lantern {

class App;

/// What `wireAll` built, typed: the core every feature was handed and what the features offer.
struct Wired {
    CoreContext core;
    MissionsWired missions;
    HeroesWired heroes;
    WeaponsWired weapons;
    CollectionWired collection;
    CosmeticsWired cosmetics;
    ChallengesWired challenges;
    MapWired map;
    ResearchAlarmWired researchAlarm;
    StatsWired stats;
    NotificationsWired notifications;
    FeedsWired feeds;
    AdsWired ads;
    LinksWired links;
};

/// Builds the core services in the order of the link graph: the data store with its update
/// pipeline, the supporter roster and the migrations, then the pictures, the About & Data panel
/// and the shared widgets.
CoreContext wireCore(App& app);

/// Wires every subsystem into the app, one small function per subsystem: the core first, then
/// each feature with the typed context it may use, the shell's own start step last.
Wired wireAll(App& app);

} // namespace lantern
