#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

namespace lantern::test {

/// PNG bytes of a plain picture of the given size, for answers that carry a picture.
inline QByteArray pngBytes(int width, int height, QColor colour = Qt::darkCyan)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace lantern::test
