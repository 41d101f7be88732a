#pragma once

#include "pve/weapons/MeleeWeaponComparisonScript.h"
#include "pve/weapons/WeaponPickerScript.h"

#include <QtQml/qqmlregistration.h>

namespace lantern {

/// The pickers of the melee comparison: categories in data order, searches "M1" and "M2".
class MeleeWeaponListScript final : public lantern::WeaponPickerScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
public:
    explicit MeleeWeaponListScript(MeleeWeaponComparisonScript& comparison, QObject* parent = nullptr)
        : WeaponPickerScript(comparison, false, QStringLiteral("M1"), QStringLiteral("M2"), parent)
    {
    }
};

} // namespace lantern
