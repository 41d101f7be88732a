/*
 * Passes picture requests to the image cache and keeps pictures for views through the picture
 * registry. Both are watched through QPointer, which turns null when its object is destroyed, so
 * later calls do nothing or return an empty source.
 */
#include "pvp/cosmetics/CosmeticPictures.h"

#include "images/ImageCache.h"
#include "images/PictureRegistry.h"

namespace lantern {

CachePictures::CachePictures(ImageCache& cache, PictureRegistry& registry)
    : m_cache(&cache)
    , m_registry(&registry)
{
}

void CachePictures::request(Kind kind, const QString& url, ImageCacheRequester* requester)
{
    // Returning here queues nothing, so the requester gets no picture.
    if (!m_cache) {
        return;
    }
    switch (kind) {
    case Kind::Cached:
        m_cache->GetSpriteFromURL(url, requester);
        break;
    case Kind::Uncached:
        m_cache->GetSpriteFromURLUncached(url, requester);
        break;
    case Kind::CacheOnly:
        m_cache->GetSpriteFromCache(url, requester);
        break;
    }
}

QString CachePictures::hold(const QImage& picture)
{
    return m_registry ? m_registry->hold(picture) : QString();
}

void CachePictures::release(const QString& source)
{
    // Views may outlive the registry while the app shuts down.
    if (m_registry) {
        m_registry->release(source);
    }
}

} // namespace lantern
