/*
 * Fixes the shared comparison to its ranged rows by passing true to the base class, which holds
 * all state and behaviour.
 */
#pragma once

#include "pve/weapons/WeaponComparison.h"

#include <QtQml/qqmlregistration.h>

namespace lantern {

/// The ranged weapon comparison.
class WeaponComparisonScript final : public lantern::WeaponComparison {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
public:
    // The base class keeps references to the first three arguments, so they must outlive this
    // object.
    WeaponComparisonScript(
        OffenseBonus& offense, const GearPictures& pictures, const RarityPalette& palette, QObject* parent = nullptr)
        : WeaponComparison(true, offense, pictures, palette, parent)
    {
    }
};

} // namespace lantern
