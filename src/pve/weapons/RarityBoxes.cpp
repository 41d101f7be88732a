/*
 * Builds the list of property maps from which a view draws the rarity boxes. Hidden boxes stay in
 * the list with "visible" false, so a box's position always equals its rarity number.
 */
#include "pve/weapons/RarityBoxes.h"

#include "pve/weapons/RarityPalette.h"

#include <QVariantMap>

namespace lantern {

QColor RarityBoxes::rgbaColor(const char* text)
{
    // "#C31A1AFF" is reordered to "#FFC31A1A".
    const QString hex = QString::fromLatin1(text);
    // QColor reads eight digits as #AARRGGBB; these texts put the alpha last.
    return QColor(QLatin1Char('#') + hex.mid(7, 2) + hex.mid(1, 6));
}

QVariantList RarityBoxes::build(const RarityPalette& palette, int selected, const std::array<bool, kCount>& visible)
{
    QVariantList boxes;
    for (int i = 0; i < kCount; ++i) {
        // A selection outside 0 to 5, such as -1, matches no box and leaves every frame in the
        // base colour.
        const bool isSelected = i == selected;
        boxes.append(QVariantMap { { QStringLiteral("rarity"), i }, { QStringLiteral("name"), palette.nameFor(i) },
            { QStringLiteral("fill"), palette.colorFor(i) },
            { QStringLiteral("frame"), rgbaColor(isSelected ? selectedColor : baseColor) },
            { QStringLiteral("visible"), visible[size_t(i)] }, { QStringLiteral("selected"), isSelected } });
    }
    return boxes;
}

} // namespace lantern
