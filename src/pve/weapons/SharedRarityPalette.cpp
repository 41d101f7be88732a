/*
 * Answers the palette interface by forwarding to ColorResolveScript. Colours come from the
 * instance held by reference, which must outlive this object, while names and numbers are mapped
 * by static functions.
 */
#include "pve/weapons/SharedRarityPalette.h"

#include "app/widgets/ColorResolveScript.h"

namespace lantern {

QColor SharedRarityPalette::colorFor(const QString& rarityName) const
{
    return m_colors.getColorForRarity(rarityName);
}

QColor SharedRarityPalette::colorFor(int rarity) const
{
    return m_colors.getColorForRarity(rarity);
}

int SharedRarityPalette::intFor(const QString& rarityName) const
{
    return ColorResolveScript::getIntForRarity(rarityName);
}

QString SharedRarityPalette::nameFor(int rarity) const
{
    return ColorResolveScript::getRarityForRarityInt(rarity);
}

} // namespace lantern
