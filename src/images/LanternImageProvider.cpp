/*
 * Looks an id up in the shared picture store and fits the result to the size the view asked for,
 * reporting the stored size through `size` before any scaling.
 */
#include "images/LanternImageProvider.h"

namespace lantern {

LanternImageProvider::LanternImageProvider(std::shared_ptr<PictureRegistry::Store> store)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_store(std::move(store))
{
}

QImage LanternImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QImage picture = PictureRegistry::pictureFrom(*m_store, id);
    if (size) {
        *size = picture.size();
    }
    if (picture.isNull() || (requestedSize.width() <= 0 && requestedSize.height() <= 0)) {
        return picture;
    }
    // A view that gives one side of its source size keeps the picture's proportions.
    QSize target = requestedSize;
    if (target.width() <= 0) {
        // A 200x100 picture asked for at height 50 gets width 200 * 50 / 100 = 100; qMax keeps a
        // very thin picture from rounding down to width 0.
        target.setWidth(qMax(1, picture.width() * target.height() / picture.height()));
    } else if (target.height() <= 0) {
        target.setHeight(qMax(1, picture.height() * target.width() / picture.width()));
    } else {
        // With both sides given they act as a bounding box: 200x100 into 50x50 becomes 50x25.
        target = picture.size().scaled(target, Qt::KeepAspectRatio);
    }
    return target == picture.size() ? picture : picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace lantern
