#pragma once

#include "feeds/Records.h"
#include "images/RemoteImage.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace lantern {

class Device;
class ImageCache;
class PictureRegistry;

/// What a video cell needs: the image cache and picture registry for its thumbnail, the browser,
/// and the video site's watch-page prefix (the setting "videoWatchBaseUrl").
struct VideoCellServices {
    ImageCache* cache = nullptr;
    PictureRegistry* registry = nullptr;
    Device* device = nullptr;
    QString watchBaseUrl;
};

/// One video cell of the news grid and the video lists: title, date and a 320 × 180 thumbnail
/// loaded once, on request, through the image cache. A tap opens the video's watch page.
class YoutubeNewsPrefabScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The video grids hold their cells")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString date READ date CONSTANT)
    Q_PROPERTY(QString videoId READ videoId CONSTANT)
    Q_PROPERTY(lantern::RemoteImage* thumbnail READ thumbnail CONSTANT)
    Q_PROPERTY(bool thumbRequested READ thumbRequested NOTIFY thumbRequestedChanged)
public:
    static constexpr int kThumbWidth = 320;
    static constexpr int kThumbHeight = 180;

    YoutubeNewsPrefabScript(const VideoCellServices& services, QObject* parent = nullptr);
    ~YoutubeNewsPrefabScript() override;

    void init(const NewsYoutube& video);
    /// Starts the thumbnail's download, once per cell.
    Q_INVOKABLE void LoadThumb();
    /// Opens the video's watch page.
    Q_INVOKABLE void Clicked();

    [[nodiscard]] QString title() const { return m_video.title; }
    [[nodiscard]] QString date() const { return m_video.date; }
    [[nodiscard]] QString videoId() const { return m_video.videoId; }
    [[nodiscard]] QString thumb() const { return m_video.thumb; }
    [[nodiscard]] RemoteImage* thumbnail() const { return m_image.get(); }
    [[nodiscard]] bool thumbRequested() const { return m_loading; }
    /// The watch page's address.
    [[nodiscard]] QString watchUrl() const;

Q_SIGNALS:
    void thumbRequestedChanged();

private:
    VideoCellServices m_services;
    NewsYoutube m_video;
    std::unique_ptr<RemoteImage> m_image;
    bool m_loading = false;
};

} // namespace lantern
