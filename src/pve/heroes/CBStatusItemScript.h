#pragma once

#include "pve/heroes/Records.h"

#include <QColor>
#include <QString>

namespace lantern {

class HeroTicks;
class HeroVisuals;

/// One chip of a hero's status strip: a rarity in its colour with an owned mark and a booked
/// mark. `label` says the same in words, so the state is not told by colour alone.
struct CBStatusItemScript {
    int rarity = 0;
    QColor color;
    bool owned = false;
    bool booked = false;
    QString label;
    /// The rarity's first letter, printed on the chip beside its marks.
    QString initial;

    /// Reads the hero's owned and booked ticks at `rarity`.
    void init(const HeroV2& hero, int rarity, const HeroTicks& ticks, const HeroVisuals& visuals);
    void init(int rarity, bool owned, bool booked, const HeroVisuals& visuals);
};

} // namespace lantern
