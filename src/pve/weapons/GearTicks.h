#pragma once

#include "pve/weapons/Records.h"

namespace lantern {

class PrefStore;

/// Reads the owned and booked ticks of a weapon or of a trap at one rarity, under the same
/// preference keys the owned-gear rows write, for views that count or show them without a row
/// (the collection book's summary).
class GearTicks {
public:
    struct Ticks {
        bool owned = false;
        bool booked = false;
    };

    explicit GearTicks(const PrefStore& prefs);

    [[nodiscard]] Ticks weapon(const STWWeapon& weapon) const;
    [[nodiscard]] Ticks trap(const TrapInformation& trap, int rarity) const;

private:
    [[nodiscard]] Ticks read(const QString& ownedKey, const QString& bookedKey) const;

    const PrefStore& m_prefs;
};

} // namespace lantern
