#pragma once

#include "pve/weapons/RarityPalette.h"

namespace lantern {

class ColorResolveScript;

/// The rarity palette of the app's colour table, which the data store feeds from "colors".
class SharedRarityPalette final : public RarityPalette {
public:
    explicit SharedRarityPalette(const ColorResolveScript& colors)
        : m_colors(colors)
    {
    }

    [[nodiscard]] QColor colorFor(const QString& rarityName) const override;
    [[nodiscard]] QColor colorFor(int rarity) const override;
    [[nodiscard]] int intFor(const QString& rarityName) const override;
    [[nodiscard]] QString nameFor(int rarity) const override;

private:
    const ColorResolveScript& m_colors;
};

} // namespace lantern
