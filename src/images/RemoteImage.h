#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace lantern {

class ImageCache;
class PictureRegistry;

/// One view's picture from an address, for a list cell or an image viewer. The view binds `url`
/// and shows `source`. Setting another address clears `source` at once and asks the cache anew;
/// the request for the old address is dropped before it is served (the cache asks `isWanted`) and
/// a result that still arrives for it is ignored, so a reused cell never shows the previous item's
/// picture. The picture is held for the view until the address changes or the object goes.
class RemoteImage : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(RemotePicture)
    QML_UNCREATABLE("Views ask Images.remote(owner) for one")
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    /// "cached" (the default: file cache, download when missing), "uncached" or "cacheOnly".
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(QString source READ source NOTIFY sourceChanged)
    Q_PROPERTY(QString loadedUrl READ loadedUrl NOTIFY sourceChanged)
    Q_PROPERTY(double sourceWidth READ sourceWidth NOTIFY sourceChanged)
    Q_PROPERTY(double sourceHeight READ sourceHeight NOTIFY sourceChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
public:
    RemoteImage(ImageCache* cache, PictureRegistry* registry, QObject* parent = nullptr);
    ~RemoteImage() override;

    [[nodiscard]] QString url() const { return m_url; }
    void setUrl(const QString& url);
    [[nodiscard]] QString mode() const { return m_mode; }
    void setMode(const QString& mode);
    [[nodiscard]] QString source() const { return m_source; }
    [[nodiscard]] QString loadedUrl() const { return m_loadedUrl; }
    [[nodiscard]] double sourceWidth() const { return m_width; }
    [[nodiscard]] double sourceHeight() const { return m_height; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool failed() const { return m_failed; }

Q_SIGNALS:
    void urlChanged();
    void modeChanged();
    void sourceChanged();
    void stateChanged();

private:
    class Ticket;
    friend class Ticket;

    void request();
    void clearPicture();
    void setState(bool loading, bool failed);
    void loaded(const QImage& picture, double width, double height, const QString& loadedUrl);
    void downloadFailed();

    QPointer<ImageCache> m_cache;
    QPointer<PictureRegistry> m_registry;
    std::unique_ptr<Ticket> m_ticket;
    QString m_url;
    QString m_mode = QStringLiteral("cached");
    QString m_source;
    QString m_loadedUrl;
    double m_width = 0;
    double m_height = 0;
    bool m_loading = false;
    bool m_failed = false;
};

} // namespace lantern
