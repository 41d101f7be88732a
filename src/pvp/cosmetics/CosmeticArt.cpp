/*
 * Forwards every art request to one of two borrowed objects: pictures come from the sprite
 * resolver, colours from the rarity colour table. Nothing is stored or checked here, so caching
 * and fallbacks are whatever those two provide.
 */
#include "pvp/cosmetics/CosmeticArt.h"

#include "app/widgets/ColorResolveScript.h"
#include "images/SpriteResolver.h"

namespace lantern {

// Both are kept as references, so they must outlive this object.
ResolverCosmeticArt::ResolverCosmeticArt(SpriteResolver& sprites, const ColorResolveScript& colors)
    : m_sprites(sprites)
    , m_colors(colors)
{
}

QString ResolverCosmeticArt::rarityCard(const QString& rarity) const
{
    return m_sprites.GetRarityCardSource(rarity);
}

QString ResolverCosmeticArt::loadingSprite() const
{
    return SpriteResolver::GetLoadingSource();
}

QString ResolverCosmeticArt::unknownSprite() const
{
    return SpriteResolver::GetUnknownSource();
}

QString ResolverCosmeticArt::shippedSprite(const QString& path) const
{
    return SpriteResolver::GetSpriteOrUnknownSource(path);
}

QColor ResolverCosmeticArt::rarityColor(const QString& rarity) const
{
    return m_colors.getGalleryColorForRarity(rarity);
}

ColorEntry ResolverCosmeticArt::rarityColorData(const QString& rarity) const
{
    return m_colors.getColorDataForRarity(rarity);
}

} // namespace lantern
