#pragma once

#include <QImage>
#include <QString>
#include <memory>

namespace lantern {

/// What a view that asks the image cache for a picture implements. The cache asks `isWanted`
/// just before it serves the request, so a list cell that has scrolled away or shows another item
/// by now costs no download, and names the address in `SpriteLoaded` so a late result for an
/// address the requester has moved on from can be ignored. A requester may be destroyed while
/// its requests wait: the cache then drops them and calls nothing.
class ImageCacheRequester {
public:
    ImageCacheRequester() = default;
    ImageCacheRequester(const ImageCacheRequester&) = delete;
    ImageCacheRequester& operator=(const ImageCacheRequester&) = delete;
    virtual ~ImageCacheRequester() = default;

    /// Asked when the request reaches the front of its queue; false drops it.
    [[nodiscard]] virtual bool isWanted(const QString& urlToLoad) = 0;
    /// The download failed; the message is "Failed to download file.".
    virtual void onError(const QString& message) = 0;
    /// The picture, its pixel width and height and the address that was loaded.
    virtual void SpriteLoaded(const QImage& sprite, double width, double height, const QString& loadedUrl) = 0;

    /// Expires when the requester is destroyed; the cache checks it before every call.
    [[nodiscard]] std::weak_ptr<const void> lifetime() const { return m_lifetime; }

private:
    std::shared_ptr<const int> m_lifetime = std::make_shared<const int>(0);
};

} // namespace lantern
