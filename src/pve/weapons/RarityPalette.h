#pragma once

#include <QColor>
#include <QString>

namespace lantern {

/// The rarity colours and the rarity name/number mapping the gear views use. A seam over the
/// app-wide colour table, so the controllers do not depend on where that table lives.
class RarityPalette {
public:
    virtual ~RarityPalette() = default;
    [[nodiscard]] virtual QColor colorFor(const QString& rarityName) const = 0;
    [[nodiscard]] virtual QColor colorFor(int rarity) const = 0;
    /// "Common" 0 .. "Mythic" 5; -1 for any other name.
    [[nodiscard]] virtual int intFor(const QString& rarityName) const = 0;
    /// 0 .. 5 give "Common" .. "Mythic"; any other number gives "Common".
    [[nodiscard]] virtual QString nameFor(int rarity) const = 0;
};

} // namespace lantern
