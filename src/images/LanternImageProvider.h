#pragma once

#include "images/PictureRegistry.h"

#include <QQuickImageProvider>
#include <memory>

namespace lantern {

/// Serves "image://lantern/pic/<n>" (pictures the image cache delivered to a view) and
/// "image://lantern/icon/<name>" (downloaded icons) to QML `Image` items.
class LanternImageProvider final : public QQuickImageProvider {
public:
    explicit LanternImageProvider(std::shared_ptr<PictureRegistry::Store> store);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    std::shared_ptr<PictureRegistry::Store> m_store;
};

} // namespace lantern
