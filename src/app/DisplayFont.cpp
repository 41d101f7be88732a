/*
 * Registers a font file with the application and picks the family name that leads back to that
 * same file. It reads the data both as a raw font and through the font database, then compares the
 * two by style and weight.
 */
#include "app/DisplayFont.h"

#include "platform/Log.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QRawFont>

namespace lantern {

QString DisplayFont::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Log::warning(QStringLiteral("app"), QStringLiteral("Display font missing: %1").arg(path));
        return {};
    }
    const QByteArray data = file.readAll();
    const QRawFont own(data, 40);
    const int id = QFontDatabase::addApplicationFontFromData(data);
    // A negative id means the database refused the data; it counts as having no families and ends
    // in the warning below.
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (!own.isValid() || families.isEmpty()) {
        Log::warning(QStringLiteral("app"), QStringLiteral("Display font unreadable: %1").arg(path));
        return {};
    }
    // The family under which a bold request lands on this file's own style.
    for (const QString& family : families) {
        QFont font(family);
        font.setBold(true);
        font.setPixelSize(40);
        const QRawFont found = QRawFont::fromFont(font);
        if (found.styleName() == own.styleName() && found.weight() == own.weight()) {
            return family;
        }
    }
    // No family gave an exact match, so the first declared one is used rather than failing.
    return families.front();
}

} // namespace lantern
