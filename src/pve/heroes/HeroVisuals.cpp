#include "pve/heroes/HeroVisuals.h"

#include "app/widgets/ColorResolveScript.h"
#include "images/SpriteResolver.h"

namespace lantern {

QString SharedHeroVisuals::heroIcon(const QString& img) const
{
    return SpriteResolver::GetHeroIconSource(img);
}

QString SharedHeroVisuals::perkIcon(const QString& img) const
{
    return SpriteResolver::GetPerkIconSource(img);
}

QColor SharedHeroVisuals::rarityColor(int rarity) const
{
    return ColorResolveScript::getColorForRarity(rarity);
}

QString SharedHeroVisuals::rarityName(int rarity) const
{
    return ColorResolveScript::getRarityForRarityInt(rarity);
}

} // namespace lantern
