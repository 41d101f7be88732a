#pragma once

#include <QColor>
#include <QVariantList>
#include <array>

namespace lantern {

class RarityPalette;

/// The row of six rarity boxes (Common to Mythic) of the trap panel and the upgrade calculator:
/// each filled with its rarity's colour, framed in red when selected and in grey otherwise.
class RarityBoxes {
public:
    static constexpr int kCount = 6;
    static constexpr const char* baseColor = "#444444FF";
    static constexpr const char* selectedColor = "#C31A1AFF";

    /// The boxes as the view shows them: "rarity" (number), "name", "fill", "frame", "visible",
    /// "selected".
    [[nodiscard]] static QVariantList build(
        const RarityPalette& palette, int selected, const std::array<bool, kCount>& visible);
    /// An HTML colour with its alpha last ("#RRGGBBAA") as a colour.
    [[nodiscard]] static QColor rgbaColor(const char* text);
};

} // namespace lantern
