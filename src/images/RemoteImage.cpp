#include "images/RemoteImage.h"

#include "images/ImageCache.h"
#include "images/PictureRegistry.h"

namespace lantern {

/// One request for one address. Each address gets a new ticket, so whatever the cache still
/// holds or delivers for an old address reaches no one.
class RemoteImage::Ticket final : public ImageCacheRequester {
public:
    Ticket(RemoteImage& owner, QString url)
        : m_owner(owner)
        , m_url(std::move(url))
    {
    }
    bool isWanted(const QString& urlToLoad) override { return urlToLoad == m_owner.m_url && urlToLoad == m_url; }
    void onError(const QString&) override { m_owner.downloadFailed(); }
    void SpriteLoaded(const QImage& sprite, double width, double height, const QString& loadedUrl) override
    {
        if (loadedUrl == m_url) {
            m_owner.loaded(sprite, width, height, loadedUrl);
        }
    }

private:
    RemoteImage& m_owner;
    QString m_url;
};

RemoteImage::RemoteImage(ImageCache* cache, PictureRegistry* registry, QObject* parent)
    : QObject(parent)
    , m_cache(cache)
    , m_registry(registry)
{
}

RemoteImage::~RemoteImage()
{
    m_ticket.reset();
    if (m_registry) {
        m_registry->release(m_source);
    }
}

void RemoteImage::setUrl(const QString& url)
{
    if (url == m_url) {
        return;
    }
    m_url = url;
    Q_EMIT urlChanged();
    request();
}

void RemoteImage::setMode(const QString& mode)
{
    if (mode == m_mode) {
        return;
    }
    m_mode = mode;
    Q_EMIT modeChanged();
    // While no picture is shown, the address is asked for again in the new mode: a waiting or
    // empty file-cache-only lookup turned "cached" downloads, and a failed one gets a new try.
    if (m_source.isEmpty()) {
        request();
    }
}

void RemoteImage::request()
{
    m_ticket.reset();
    clearPicture();
    if (m_url.isEmpty() || !m_cache) {
        setState(false, false);
        return;
    }
    m_ticket = std::make_unique<Ticket>(*this, m_url);
    // A file-cache-only request answers only when the file is there, so it never shows as loading.
    setState(m_mode != QLatin1String("cacheOnly"), false);
    if (m_mode == QLatin1String("uncached")) {
        m_cache->GetSpriteFromURLUncached(m_url, m_ticket.get());
    } else if (m_mode == QLatin1String("cacheOnly")) {
        m_cache->GetSpriteFromCache(m_url, m_ticket.get());
    } else {
        m_cache->GetSpriteFromURL(m_url, m_ticket.get());
    }
}

void RemoteImage::clearPicture()
{
    if (m_source.isEmpty() && m_loadedUrl.isEmpty()) {
        return;
    }
    if (m_registry) {
        m_registry->release(m_source);
    }
    m_source.clear();
    m_loadedUrl.clear();
    m_width = 0;
    m_height = 0;
    Q_EMIT sourceChanged();
}

void RemoteImage::setState(bool loading, bool failed)
{
    if (loading != m_loading || failed != m_failed) {
        m_loading = loading;
        m_failed = failed;
        Q_EMIT stateChanged();
    }
}

void RemoteImage::loaded(const QImage& picture, double width, double height, const QString& loadedUrl)
{
    if (!m_registry) {
        return;
    }
    const QString previous = m_source;
    m_source = m_registry->hold(picture);
    m_registry->release(previous);
    m_loadedUrl = loadedUrl;
    m_width = width;
    m_height = height;
    Q_EMIT sourceChanged();
    setState(false, false);
}

void RemoteImage::downloadFailed()
{
    // A cached request tries once more without the cache after its first failure, so the view
    // shows the failure but keeps listening for that second attempt.
    setState(false, true);
}

} // namespace lantern
