#pragma once

#include "pve/heroes/HeroRepo.h"

#include <QString>

namespace lantern {

class HeroInfoPanelScript;
class HeroTicks;
class HeroVisuals;

/// How the hero cards and panels open one another: the hero browser implements it over its
/// panels, so a card needs to know no panel but this.
class HeroNavigator {
public:
    virtual ~HeroNavigator() = default;

    /// The hero detail panel for one hero.
    virtual void openHeroDetail(const RecordPtr<HeroV2>& hero) = 0;
    /// The hero list panel.
    virtual void openHeroList(const HeroList& heroes, const QString& title) = 0;
    /// The perk list panel; `classCard` is the class card whose perks these are, or none.
    virtual void openPerkList(const PerkList& perks, const QString& title, HeroInfoPanelScript* classCard) = 0;
    /// The class-perk list panel of a class.
    virtual void openClassPerks(const RecordPtr<HeroClassV2>& heroClass) = 0;
    /// Closes the hero detail panel when it is open, so that a panel beneath shows.
    virtual void closeHeroDetailIfOpen() = 0;
    /// The shared information dialog.
    virtual void showInfo(const QString& title, const QString& text) = 0;

    /// The step every match ends in: exactly one hero opens its detail panel, several open the
    /// hero list titled `name` + " Heroes", none does nothing.
    void openMatches(const HeroList& heroes, const QString& name);
};

/// What every hero card and panel is built on.
struct HeroBrowserContext {
    HeroRepo& repo;
    HeroTicks& ticks;
    const HeroVisuals& visuals;
    HeroNavigator& nav;
};

} // namespace lantern
