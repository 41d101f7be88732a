#include "pvp/map/SpritePvPArt.h"

#include "app/widgets/ColorResolveScript.h"
#include "images/SpriteResolver.h"

namespace lantern {

QString SpritePvPArt::sharedIcon(const QString& name)
{
    return m_sprites.GetSharedIconSource(name);
}

void SpritePvPArt::warmSharedIcon(const QString& name)
{
    // The decoded icon is kept by the resolver when it was downloaded; a shipped one is only read.
    (void)m_sprites.GetSharedIcon(name);
}

QString SpritePvPArt::brWeapon(const QString& name)
{
    return m_sprites.GetBRWeaponSource(name);
}

QString SpritePvPArt::brItem(const QString& name)
{
    return m_sprites.GetBRItemSource(name);
}

QString SpritePvPArt::rarityCard(const QString& rarity)
{
    return m_sprites.GetRarityCardSource(rarity);
}

QString SpritePvPArt::unknown()
{
    return SpriteResolver::GetUnknownSource();
}

QString SpritePvPArt::shipped(const QString& path)
{
    return SpriteResolver::sourceFor(path);
}

QColor SpritePvPArt::rarityColor(const QString& rarity)
{
    return m_colors.getColorForRarity(rarity);
}

} // namespace lantern
