#pragma once

#include <QColor>
#include <QHash>
#include <QString>

namespace artgen {

/// The app's dark theme colours, so the placeholders sit well on its panels.
namespace theme {
    inline const QColor background { 0x0d, 0x15, 0x24 };
    inline const QColor surface { 0x17, 0x22, 0x3a };
    inline const QColor raised { 0x21, 0x30, 0x52 };
    inline const QColor line { 0x2f, 0x42, 0x70 };
    inline const QColor text { 0xf2, 0xf5, 0xfb };
    inline const QColor textDim { 0xa6, 0xb3, 0xcc };
    inline const QColor accent { 0xfa, 0xe4, 0x69 };
    inline const QColor pve { 0x14, 0xc1, 0xfa };
    inline const QColor pvp { 0xf9, 0x02, 0x36 };
    inline const QColor ink { 0x08, 0x0d, 0x18 }; ///< outlines and shadows
    inline const QColor neutral { 0x82, 0x7f, 0x7f }; ///< the app's fallback rarity colour
} // namespace theme

/// Colour lookups by rarity and by hero class. Rarity colours come from the shipped "colors" data
/// set, so cards and icons use the same colours as the app's list rows.
class Palette {
public:
    /// Reads the rarity table from the "colors" data set; a missing or broken file leaves the
    /// built-in copy of the same colours in place.
    bool loadRarities(const QString& colorsFile, QString* error);

    [[nodiscard]] QColor rarity(const QString& rarity) const;
    [[nodiscard]] bool hasRarity(const QString& rarity) const { return rarities_.contains(rarity.toLower()); }
    [[nodiscard]] static QColor heroClass(const QString& cls);

private:
    QHash<QString, QColor> rarities_ = builtIn();
    static QHash<QString, QColor> builtIn();
};

/// Colour arithmetic shared by the painters.
QColor mix(const QColor& a, const QColor& b, double t);
QColor withAlpha(QColor c, int alpha);
/// Lifts very dark colours (the "star_wars" and "shadow" rarities) so a gradient built on them
/// still reads against the dark panels.
QColor visible(const QColor& c, double minLightness = 0.32);

} // namespace artgen
