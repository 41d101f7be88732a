#include "images/ImageFileName.h"

#include <QCryptographicHash>
#include <QStringList>

namespace lantern {
namespace {

    bool keptAsIs(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'
            || c == '_';
    }

    void appendEscaped(QString& out, unsigned char byte)
    {
        static const char hex[] = "0123456789ABCDEF";
        out += QLatin1Char('%');
        out += QLatin1Char(hex[byte >> 4]);
        out += QLatin1Char(hex[byte & 0x0F]);
    }

    // Device names Windows refuses as file names, with or without an extension.
    bool isReservedDeviceName(const QByteArray& utf8)
    {
        const QByteArray base = utf8.left(utf8.indexOf('.') < 0 ? utf8.size() : utf8.indexOf('.')).toUpper();
        static const QList<QByteArray> fixed = { "CON", "PRN", "AUX", "NUL" };
        if (fixed.contains(base)) {
            return true;
        }
        return base.size() == 4 && (base.startsWith("COM") || base.startsWith("LPT")) && base.at(3) >= '1'
            && base.at(3) <= '9';
    }

} // namespace

QString safePictureFileName(const QString& raw)
{
    if (raw.isEmpty()) {
        return QStringLiteral("%");
    }
    const QByteArray utf8 = raw.toUtf8();
    // "." and ".." (and any name of dots only) would name a folder, not a file.
    const bool dotsOnly = utf8.count('.') == utf8.size();
    const bool reserved = isReservedDeviceName(utf8);
    QString out;
    out.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8.at(i);
        // A trailing dot is dropped by some file systems, which would merge "a." with "a".
        const bool trailingDot = c == '.' && i == utf8.size() - 1;
        if (keptAsIs(c) && !dotsOnly && !trailingDot && !(reserved && i == 0)) {
            out += QLatin1Char(c);
        } else {
            appendEscaped(out, static_cast<unsigned char>(c));
        }
    }
    if (out.size() <= kMaxPictureFileName) {
        return out;
    }
    // Keep a readable start without cutting an escape in two, then the hash of the raw name.
    const QString hash
        = QString::fromLatin1(QCryptographicHash::hash(utf8, QCryptographicHash::Sha256).toHex().left(40));
    qsizetype cut = kMaxPictureFileName - 2 - hash.size();
    const qsizetype lastEscape = out.lastIndexOf(QLatin1Char('%'), cut - 1);
    if (lastEscape >= 0 && lastEscape + 3 > cut) {
        cut = lastEscape;
    }
    return out.left(cut) + QStringLiteral("%h") + hash;
}

QString rawCacheFileName(const QString& url, const QString& shopImageHost)
{
    const QStringList segments = url.split(QLatin1Char('/'));
    if (!shopImageHost.isEmpty() && url.contains(shopImageHost) && segments.size() >= 2) {
        // The shop's image host serves many pictures under the same last segment, one folder each.
        return segments.at(segments.size() - 2) + QLatin1Char('_') + segments.last();
    }
    return segments.last();
}

} // namespace lantern
