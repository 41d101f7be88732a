/*
 * Backs one video cell: it keeps the video's record, loads the thumbnail through its own remote
 * image and opens the watch page on a tap. The record must be set with init before the thumbnail
 * is requested, because the address is read at that moment.
 */
#include "feeds/YoutubeNewsPrefabScript.h"

#include "images/RemoteImage.h"
#include "platform/Device.h"
#include "platform/Log.h"

#include <QUrl>

namespace lantern {

YoutubeNewsPrefabScript::YoutubeNewsPrefabScript(const VideoCellServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_image(std::make_unique<RemoteImage>(services.cache, services.registry))
{
    // The signal may also announce an empty source, which is not a finished download and is not
    // logged.
    connect(m_image.get(), &RemoteImage::sourceChanged, this, [this] {
        if (!m_image->source().isEmpty()) {
            Log::debug(QStringLiteral("news"), QStringLiteral("DL Complete: %1").arg(m_image->loadedUrl()));
        }
    });
}

YoutubeNewsPrefabScript::~YoutubeNewsPrefabScript() = default;

void YoutubeNewsPrefabScript::init(const NewsYoutube& video)
{
    m_video = video;
}

void YoutubeNewsPrefabScript::LoadThumb()
{
    if (m_loading) {
        return;
    }
    // The mark is never taken back, so it means requested, not running. It is set before the
    // signal so that listeners read the new value and a nested call returns at once.
    m_loading = true;
    Q_EMIT thumbRequestedChanged();
    m_image->setUrl(m_video.thumb);
}

// An id of "a&b" becomes "a%26b" and so cannot start a second parameter.
QString YoutubeNewsPrefabScript::watchUrl() const
{
    // The id comes from the server: escaped so that it can only ever be the query's value.
    return m_services.watchBaseUrl + QStringLiteral("watch?v=")
        + QString::fromLatin1(QUrl::toPercentEncoding(m_video.videoId));
}

void YoutubeNewsPrefabScript::Clicked()
{
    if (m_services.device) {
        m_services.device->openUrl(watchUrl());
    }
}

} // namespace lantern
