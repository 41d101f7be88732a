#pragma once

#include "app/Panel.h"
#include "app/widgets/ZoomableScrollViewScript.h"
#include "images/ImageCacheRequester.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace lantern {

class Device;
class AnalyticsGateway;

class Settings;
class ZoomableScrollViewScript;

/// The full-size picture viewer (the battle pass's visual guides): asks the image cache for the
/// picture, says so while it downloads or when it failed, shows it enlarged, and shares a link to
/// the guide page for it where the system allows sharing.
class FullImageScript : public QObject, public ImageCacheRequester {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The widgets make the picture viewer")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString infoText READ infoText NOTIFY changed)
    Q_PROPERTY(bool infoVisible READ infoVisible NOTIFY changed)
    Q_PROPERTY(QString imageSource READ imageSource NOTIFY changed)
    Q_PROPERTY(double imageWidth READ imageWidth NOTIFY changed)
    Q_PROPERTY(double imageHeight READ imageHeight NOTIFY changed)
    Q_PROPERTY(bool shareVisible READ shareVisible NOTIFY changed)
    Q_PROPERTY(lantern::Panel* panel READ panel CONSTANT)
    Q_PROPERTY(lantern::ZoomableScrollViewScript* zoom READ zoom CONSTANT)
public:
    static constexpr const char* kDownloading = "Attempting to download image...";
    static constexpr const char* kFailed = "Failed to download image, make sure you have an active internet "
                                           "connection, if it persist, please report it. Thanks!";
    /// The setting that holds the guide page's address (it ends in "guide/?").
    static constexpr const char* kSharingUrlKey = "guideShareUrl";
    /// Pictures wider than this are shown scaled down to it when they are not enlarged.
    static constexpr double kMaxWidth = 1600;
    static constexpr double kEnlarge = 1.5;

    /// How the viewer reaches the image cache and shows what it delivers: `request` queues a
    /// cached request, `hold` turns a picture into an image source for the view, `release` lets
    /// a source go again.
    struct Pictures {
        std::function<void(const QString& url, ImageCacheRequester* requester)> request;
        std::function<QString(const QImage& picture)> hold;
        std::function<void(const QString& source)> release;
    };

    FullImageScript(Device& device, AnalyticsGateway& analytics, const Settings& settings, Pictures pictures,
        Panel* tweener, QObject* parent = nullptr);
    ~FullImageScript() override;

    /// Opens the viewer on the picture at `url` titled `sectionName`.
    Q_INVOKABLE void loadImage(const QString& sectionName, const QString& url);
    /// Shares the guide page of the shown picture.
    Q_INVOKABLE void Share();

    [[nodiscard]] bool isWanted(const QString& urlToLoad) override;
    void onError(const QString& message) override;
    void SpriteLoaded(const QImage& sprite, double width, double height, const QString& loadedUrl) override;

    /// The address shared for a picture: the guide page + "f=" + the picture's file name.
    [[nodiscard]] QString shareUrl() const;
    [[nodiscard]] QString shareSubject() const;

    [[nodiscard]] QString title() const { return m_sectionName; }
    [[nodiscard]] QString infoText() const { return m_infoText; }
    [[nodiscard]] bool infoVisible() const { return m_infoVisible; }
    [[nodiscard]] QString imageSource() const { return m_imageSource; }
    [[nodiscard]] double imageWidth() const { return m_imageWidth; }
    [[nodiscard]] double imageHeight() const { return m_imageHeight; }
    [[nodiscard]] bool shareVisible() const { return m_shareVisible; }
    [[nodiscard]] Panel* panel() const { return m_tweener; }
    [[nodiscard]] QString urlLoading() const { return m_urlLoading; }
    /// The zoom of the picture's scroll view; it starts over for every picture.
    void setZoom(ZoomableScrollViewScript* zoom);
    [[nodiscard]] ZoomableScrollViewScript* zoom() const { return m_zoom; }
    bool enlarge = true;

Q_SIGNALS:
    void changed();

private:
    void setPicture(const QString& source, double width, double height);

    Device& m_device;
    AnalyticsGateway& m_analytics;
    const Settings& m_settings;
    Pictures m_pictures;
    QPointer<Panel> m_tweener;
    QPointer<ZoomableScrollViewScript> m_zoom;
    QString m_sectionName;
    QString m_url;
    QString m_urlLoading;
    QString m_infoText;
    bool m_infoVisible = false;
    QString m_imageSource;
    double m_imageWidth = 0;
    double m_imageHeight = 0;
    bool m_shareVisible = false;
};

} // namespace lantern
