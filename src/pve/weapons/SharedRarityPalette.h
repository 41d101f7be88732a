#pragma once

#include "pve/weapons/RarityPalette.h"

namespace lantern {

/// The rarity palette of the app-wide colour table that the data store feeds from "colors".
class SharedRarityPalette final : public RarityPalette {
public:
    [[nodiscard]] QColor colorFor(const QString& rarityName) const override;
    [[nodiscard]] QColor colorFor(int rarity) const override;
    [[nodiscard]] int intFor(const QString& rarityName) const override;
    [[nodiscard]] QString nameFor(int rarity) const override;
};

} // namespace lantern
