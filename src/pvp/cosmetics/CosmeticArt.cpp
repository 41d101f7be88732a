#include "pvp/cosmetics/CosmeticArt.h"

#include "app/widgets/ColorResolveScript.h"
#include "images/SpriteResolver.h"

namespace lantern {

QString ResolverCosmeticArt::rarityCard(const QString& rarity) const
{
    return SpriteResolver::GetRarityCardSource(rarity);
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
    return ColorResolveScript::getGalleryColorForRarity(rarity);
}

ColorEntry ResolverCosmeticArt::rarityColorData(const QString& rarity) const
{
    return ColorResolveScript::getColorDataForRarity(rarity);
}

} // namespace lantern
