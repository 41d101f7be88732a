#pragma once

namespace lantern {

class HeroBrowser;
class HeroRepo;
class HeroTicks;
class MyHeroesListScript;
struct CoreContext;

/// What the heroes offer the features wired after them: the repository (a class's heroes), the
/// ticks (owned and booked per hero and rarity) and the owned-hero list, through which the
/// collection book opens its lists of missing heroes.
struct HeroesWired {
    HeroRepo& repo;
    HeroTicks& ticks;
    MyHeroesListScript& myHeroes;
    HeroBrowser& browser;
};

/// Wires the heroes: the repository fed from "heroesv2" on the first PvE load and after every
/// newer download, the ticks, the browser with its six panels, and the PvE menu entries.
HeroesWired wireHeroes(const CoreContext& core);

} // namespace lantern
