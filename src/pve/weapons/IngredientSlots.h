#pragma once

#include "pve/weapons/Records.h"

#include <QVariantList>
#include <vector>

namespace lantern {

class GearPictures;

/// The ingredient slots of a weapon or trap view: one entry per shown ingredient with its
/// "name", "quantity" and "picture" (empty when no picture is shipped for the resource).
class IngredientSlots {
public:
    /// The first `maxSlots` ingredients (all of them when `maxSlots` is negative).
    [[nodiscard]] static QVariantList fill(
        const std::vector<Ingredient>& ingredients, const GearPictures& pictures, int maxSlots = -1);
};

} // namespace lantern
