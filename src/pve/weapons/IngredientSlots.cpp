/*
 * Turns a recipe into a list of maps that QML can read by key, in recipe order.
 */
#include "pve/weapons/IngredientSlots.h"

#include "pve/weapons/GearPictures.h"

#include <QVariantMap>

namespace lantern {

QVariantList IngredientSlots::fill(
    const std::vector<Ingredient>& ingredients, const GearPictures& pictures, int maxSlots)
{
    QVariantList slots;
    for (const Ingredient& ingredient : ingredients) {
        // Checked before appending, so a limit of 0 gives an empty list; 3 ingredients with a
        // limit of 5 give 3 entries, without padding.
        if (maxSlots >= 0 && slots.size() >= maxSlots) {
            break;
        }
        slots.append(QVariantMap { { QStringLiteral("name"), ingredient.name },
            { QStringLiteral("quantity"), ingredient.quantity },
            { QStringLiteral("picture"), pictures.resource(ingredient.name) } });
    }
    return slots;
}

} // namespace lantern
