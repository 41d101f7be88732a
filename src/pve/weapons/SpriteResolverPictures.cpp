/*
 * Answers the gear views' picture requests by forwarding to SpriteResolver. Resources, ammo and
 * item types use its static lookups, while trap and monster icons go through the instance held by
 * reference, which must outlive this object.
 */
#include "pve/weapons/SpriteResolverPictures.h"

#include "images/SpriteResolver.h"

namespace lantern {

QString SpriteResolverPictures::resource(const QString& name) const
{
    // A resource without a picture gives an empty string here, not the unknown picture.
    return SpriteResolver::GetResourceSpriteSource(name).value_or(QString());
}

QString SpriteResolverPictures::ammo(const QString& ammoType) const
{
    // The resolver refuses a name that would leave the folder and shows its unknown picture.
    return SpriteResolver::GetSpriteOrUnknownSource(QStringLiteral("Images/Ammo/") + ammoType);
}

QString SpriteResolverPictures::itemType(const QString& category) const
{
    return SpriteResolver::GetSpriteOrUnknownSource(QStringLiteral("Images/ItemTypes/") + category);
}

QString SpriteResolverPictures::trapIcon(const QString& img) const
{
    return m_sprites.GetTrapIconSource(img);
}

PictureRef SpriteResolverPictures::monsterIcon(const QString& name) const
{
    // Source and size come from two lookups, which must use the same name to describe one picture.
    return { m_sprites.GetMonsterIconSource(name), m_sprites.GetMonsterIcon(name).size() };
}

} // namespace lantern
