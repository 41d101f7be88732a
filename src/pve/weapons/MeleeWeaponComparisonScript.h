#pragma once

#include "pve/weapons/WeaponComparison.h"

namespace lantern {

/// The melee weapon comparison.
class MeleeWeaponComparisonScript final : public WeaponComparison {
    Q_OBJECT
public:
    MeleeWeaponComparisonScript(
        OffenseBonus& offense, const GearPictures& pictures, const RarityPalette& palette, QObject* parent = nullptr)
        : WeaponComparison(false, offense, pictures, palette, parent)
    {
    }
};

} // namespace lantern
