/*
 * Maps image source texts to pictures for the QML image provider. A view's picture goes in through
 * hold(), which returns a source; the provider later passes the id part of it to pictureFrom(),
 * and release() with the same source ends the hold. Icon sources carry the icon's name instead,
 * and their file is read anew on each request. One mutex guards the held pictures and the id
 * counter.
 */
#include "images/PictureRegistry.h"

#include "images/ImageCache.h"

#include <QMutexLocker>

namespace lantern {
namespace {

    const QString kPrefix = QStringLiteral("image://lantern/");
    const QString kHeldFolder = QStringLiteral("pic/");
    const QString kIconFolder = QStringLiteral("icon/");

} // namespace

PictureRegistry::PictureRegistry(QString privateRoot, QObject* parent)
    : QObject(parent)
    , m_store(std::make_shared<Store>(std::move(privateRoot)))
{
}

PictureRegistry::~PictureRegistry() = default;

QString PictureRegistry::hold(const QImage& picture)
{
    QMutexLocker lock(&m_store->mutex);
    // The counter only rises, so a released id is not handed out again: the first hold gives
    // "pic/1", the next "pic/2".
    const QString id = kHeldFolder + QString::number(m_store->next++);
    m_store->held.insert(id, picture);
    return kPrefix + id;
}

void PictureRegistry::release(const QString& source)
{
    // An empty source, as a view without a picture has, stops here.
    if (!source.startsWith(kPrefix)) {
        return;
    }
    QMutexLocker lock(&m_store->mutex);
    m_store->held.remove(source.mid(kPrefix.size()));
}

int PictureRegistry::heldCount() const
{
    QMutexLocker lock(&m_store->mutex);
    return int(m_store->held.size());
}

qint64 PictureRegistry::heldBytes() const
{
    QMutexLocker lock(&m_store->mutex);
    qint64 total = 0;
    for (const QImage& picture : m_store->held) {
        // A picture held under two ids counts twice, even if both share the same pixels.
        total += picture.sizeInBytes();
    }
    return total;
}

QString PictureRegistry::iconSource(const QString& iconName)
{
    // The name travels in an encoding that no URL parser changes on the way to the provider.
    return kPrefix + kIconFolder
        + QString::fromLatin1(
            iconName.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QImage PictureRegistry::picture(const QString& id) const
{
    return pictureFrom(*m_store, id);
}

QImage PictureRegistry::pictureFrom(const Store& store, const QString& id)
{
    if (id.startsWith(kHeldFolder)) {
        QMutexLocker lock(&store.mutex);
        // The returned QImage shares the pixel data, so it stays valid if release() removes the
        // entry afterwards; an unknown id gives a null picture.
        return store.held.value(id);
    }
    if (id.startsWith(kIconFolder)) {
        // Must mirror the options in iconSource(), where "a" becomes "YQ"; malformed text yields
        // no picture instead of a partly decoded name.
        const auto decoded = QByteArray::fromBase64Encoding(id.mid(kIconFolder.size()).toLatin1(),
            QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals | QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            return {};
        }
        const auto bytes = store.files.read(ImageCache::iconPath(QString::fromUtf8(*decoded)));
        // May run on an engine's loader thread: no logging here; QML reports a null picture itself.
        return bytes ? QImage::fromData(*bytes) : QImage();
    }
    return {};
}

} // namespace lantern
