/*
 * Gives views image sources by two routes. The lookups pass a name to the sprite resolver and
 * return a source text at once, while remote() returns a live object whose source fills in later,
 * when the cache delivers. The cache and registry sit behind guarded pointers and may be destroyed
 * first, but the resolver is a plain reference and must outlive this object.
 */
#include "images/ImagesQml.h"

#include "images/ImageCache.h"
#include "images/PictureRegistry.h"
#include "images/RemoteImage.h"
#include "images/SpriteResolver.h"
#include "platform/QmlInstances.h"

#include <QQmlEngine>

namespace lantern {

ImagesQml::ImagesQml(ImageCache* cache, PictureRegistry* registry, SpriteResolver& sprites, QObject* parent)
    : QObject(parent)
    , m_cache(cache)
    , m_registry(registry)
    , m_sprites(sprites)
{
}

ImagesQml* ImagesQml::create(QQmlEngine* engine, QJSEngine*)
{
    return QmlInstances::lookup<ImagesQml>(engine);
}

RemoteImage* ImagesQml::remote(QObject* owner)
{
    // Either pointer may be null by now; RemoteImage checks both, and without a cache it neither
    // loads nor fails.
    auto* picture = new RemoteImage(m_cache, m_registry, owner);
    // The owner decides its lifetime; the QML garbage collector must not take it earlier.
    QQmlEngine::setObjectOwnership(picture, owner ? QQmlEngine::CppOwnership : QQmlEngine::JavaScriptOwnership);
    return picture;
}

QString ImagesQml::icon(const QString& kind, const QString& name) const
{
    const auto known = SpriteResolver::iconKindNamed(kind);
    // The kind is settled first, so for an unrecognised one the name is not looked at.
    return known ? m_sprites.iconSource(*known, name) : SpriteResolver::GetUnknownSource();
}

QString ImagesQml::mission(const QString& missionName) const
{
    return m_sprites.ResolveMission(missionName);
}

QString ImagesQml::reward(const QString& rewards) const
{
    const auto path = SpriteResolver::ResolveReward(rewards);
    return path ? SpriteResolver::sourceFor(*path) : QString();
}

QString ImagesQml::resource(const QString& name) const
{
    return SpriteResolver::GetResourceSpriteSource(name).value_or(QString());
}

QString ImagesQml::rarityCard(const QString& rarity) const
{
    return m_sprites.GetRarityCardSource(rarity);
}

QString ImagesQml::shipped(const QString& picturePath) const
{
    return SpriteResolver::GetSpriteOrUnknownSource(picturePath);
}

QString ImagesQml::placeholder(const QString& which) const
{
    if (which == QLatin1String("NA")) {
        return SpriteResolver::GetNASpriteSmallSource();
    }
    if (which == QLatin1String("bigNA")) {
        return SpriteResolver::GetNASpriteBigSource();
    }
    if (which == QLatin1String("loading")) {
        return SpriteResolver::GetLoadingSource();
    }
    // Matching is case-sensitive, so "na" ends up here just as "unknown" does.
    return SpriteResolver::GetUnknownSource();
}

} // namespace lantern
