#pragma once

#include "platform/FileStore.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>
#include <memory>

namespace lantern {

/// The pictures that QML shows through the "lantern" image provider: pictures the image cache
/// delivered, held while a view shows them, and downloaded icons read from "icons/". Providers
/// of several engines share one registry; they may ask from the engines' loader threads.
class PictureRegistry : public QObject {
    Q_OBJECT
public:
    /// The provider's name in "image://lantern/...".
    static constexpr const char* kProviderName = "lantern";

    explicit PictureRegistry(QString privateRoot, QObject* parent = nullptr);
    ~PictureRegistry() override;

    /// Holds `picture` until `release` and returns its image source; every call gets a new one, so
    /// no view shows a picture that was meant for another.
    [[nodiscard]] QString hold(const QImage& picture);
    void release(const QString& source);
    [[nodiscard]] int heldCount() const;
    [[nodiscard]] qint64 heldBytes() const;

    /// The image source of a downloaded icon.
    [[nodiscard]] static QString iconSource(const QString& iconName);

    /// What the provider serves for an id (the part after "image://lantern/"); a null picture when
    /// the id names nothing.
    [[nodiscard]] QImage picture(const QString& id) const;

    /// The state the providers share, which outlives the registry while an engine still has one.
    struct Store;
    [[nodiscard]] std::shared_ptr<Store> store() const { return m_store; }
    [[nodiscard]] static QImage pictureFrom(const Store& store, const QString& id);

private:
    std::shared_ptr<Store> m_store;
};

struct PictureRegistry::Store {
    explicit Store(QString privateRoot)
        : files(std::move(privateRoot))
    {
    }
    /// Only reads icon files; reading needs no shared state, so any thread may do it.
    const FileStore files;
    mutable QMutex mutex;
    QHash<QString, QImage> held;
    quint64 next = 1;
};

} // namespace lantern
