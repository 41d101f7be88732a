#pragma once

#include <QImage>
#include <QPointer>
#include <QString>

namespace lantern {

class ImageCache;
class ImageCacheRequester;
class PictureRegistry;

/// How cosmetic cards and the detail dialog reach remote pictures: they queue requests of the
/// three kinds and turn what arrives into image sources for their views, letting a source go
/// when it is no longer shown.
class CosmeticPictures {
public:
    enum class Kind {
        /// Through the file cache, downloading into it when missing.
        Cached,
        /// Always downloaded, never stored.
        Uncached,
        /// From the file cache only; nothing arrives when the picture is not there.
        CacheOnly,
    };

    virtual ~CosmeticPictures() = default;
    virtual void request(Kind kind, const QString& url, ImageCacheRequester* requester) = 0;
    /// Keeps `picture` for a view and returns its image source; every call gives a new source.
    [[nodiscard]] virtual QString hold(const QImage& picture) = 0;
    virtual void release(const QString& source) = 0;
};

/// The app's image cache and picture registry.
class CachePictures final : public CosmeticPictures {
public:
    CachePictures(ImageCache& cache, PictureRegistry& registry);

    void request(Kind kind, const QString& url, ImageCacheRequester* requester) override;
    [[nodiscard]] QString hold(const QImage& picture) override;
    void release(const QString& source) override;

private:
    QPointer<ImageCache> m_cache;
    QPointer<PictureRegistry> m_registry;
};

} // namespace lantern
