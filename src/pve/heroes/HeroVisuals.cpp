/*
 * Forwards picture queries to the sprite resolver and rarity queries to the colour table; both are
 * held by reference and must outlive this object.
 */
#include "pve/heroes/HeroVisuals.h"

#include "app/widgets/ColorResolveScript.h"
#include "images/SpriteResolver.h"

namespace lantern {

SharedHeroVisuals::SharedHeroVisuals(const SpriteResolver& sprites, const ColorResolveScript& colors)
    : m_sprites(sprites)
    , m_colors(colors)
{
}

QString SharedHeroVisuals::heroIcon(const QString& img) const
{
    return m_sprites.GetHeroIconSource(img);
}

QString SharedHeroVisuals::perkIcon(const QString& img) const
{
    return m_sprites.GetPerkIconSource(img);
}

QColor SharedHeroVisuals::rarityColor(int rarity) const
{
    return m_colors.getColorForRarity(rarity);
}

QString SharedHeroVisuals::rarityName(int rarity) const
{
    // A static call: the name, unlike the colour, needs no table instance.
    return ColorResolveScript::getRarityForRarityInt(rarity);
}

} // namespace lantern
