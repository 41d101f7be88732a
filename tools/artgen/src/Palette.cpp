/*
 * Supplies rarity and hero class colours and some small colour arithmetic. loadRarities lays the
 * data file's entries over the built-in table, and rarity reads the merged result, with
 * lower-cased keys on both sides and a neutral colour for unknown names.
 */
#include "Palette.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace artgen {

QHash<QString, QColor> Palette::builtIn()
{
    return {
        { "common", QColor("#8c9499") },
        { "uncommon", QColor("#5fa82b") },
        { "rare", QColor("#2f8fe0") },
        { "epic", QColor("#9a42d6") },
        { "legendary", QColor("#e58a2b") },
        { "mythic", QColor("#f2c53d") },
    };
}

bool Palette::loadRarities(const QString& colorsFile, QString* error)
{
    QFile file(colorsFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = colorsFile + ": " + file.errorString();
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (doc.isNull()) {
        *error = colorsFile + ": " + parseError.errorString();
        return false;
    }
    // Entries replace or extend the table one at a time, so a rarity that the file omits or gives
    // an invalid colour keeps its earlier value.
    for (const QJsonValue& v : doc.object().value("data").toArray()) {
        const QJsonObject entry = v.toObject();
        const QColor c(entry.value("color").toString());
        if (c.isValid()) rarities_.insert(entry.value("rarity").toString().toLower(), c);
    }
    return true;
}

QColor Palette::rarity(const QString& rarity) const
{
    return rarities_.value(rarity.toLower(), theme::neutral);
}

QColor Palette::heroClass(const QString& cls)
{
    const QString c = cls.toLower();
    if (c == "soldier") return QColor("#e2553f");
    if (c == "constructor") return QColor("#e9a23b");
    if (c == "ninja") return QColor("#a257e6");
    if (c == "outlander") return QColor("#29bfa0");
    return theme::neutral;
}

// Blends each channel, alpha included, from a at t = 0 to b at t = 1. Adding 0.5 rounds to the
// nearest step, so 0 and 255 at t = 0.5 give 128. Keep t within 0 to 1, or a channel can leave its
// range.
QColor mix(const QColor& a, const QColor& b, double t)
{
    auto lerp = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return QColor(
        lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()), lerp(a.alpha(), b.alpha()));
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

QColor visible(const QColor& c, double minLightness)
{
    float h, s, l, a;
    c.getHslF(&h, &s, &l, &a);
    if (l >= minLightness) return c;
    QColor out;
    // Qt reports a negative hue for greys, so they get a faint blue tint instead: black becomes
    // hue 0.62 and saturation 0.12 at the minimum lightness.
    out.setHslF(h < 0 ? 0.62f : h, h < 0 ? 0.12f : s, static_cast<float>(minLightness), a);
    return out;
}

} // namespace artgen
