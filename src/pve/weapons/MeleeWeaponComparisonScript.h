/*
 * Sets up WeaponComparison for melee weapons by passing false as its first argument, the same
 * value MeleeWeaponListScript gives its picker base; it adds no state of its own.
 */
#pragma once

#include "pve/weapons/WeaponComparison.h"

#include <QtQml/qqmlregistration.h>

namespace lantern {

/// The melee weapon comparison.
class MeleeWeaponComparisonScript final : public lantern::WeaponComparison {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
public:
    MeleeWeaponComparisonScript(
        OffenseBonus& offense, const GearPictures& pictures, const RarityPalette& palette, QObject* parent = nullptr)
        : WeaponComparison(false, offense, pictures, palette, parent)
    {
    }
};

} // namespace lantern
