#pragma once

#include "app/widgets/Records.h"

#include <QColor>
#include <QString>

namespace lantern {

/// The shipped pictures and rarity colours that cosmetic cards, the rarity chooser and the detail
/// dialog show. It stands between them and the app's sprite resolver and colour table, so tests
/// give them plain art without either.
class CosmeticArt {
public:
    virtual ~CosmeticArt() = default;
    /// The card background of a rarity.
    [[nodiscard]] virtual QString rarityCard(const QString& rarity) const = 0;
    [[nodiscard]] virtual QString loadingSprite() const = 0;
    [[nodiscard]] virtual QString unknownSprite() const = 0;
    /// A shipped picture by its path without extension, such as "Images/Shared/VBucks".
    [[nodiscard]] virtual QString shippedSprite(const QString& path) const = 0;
    /// The colour of a rarity key (the fallback colour for an unknown one).
    [[nodiscard]] virtual QColor rarityColor(const QString& rarity) const = 0;
    /// The colour-table entry of a rarity key (the fallback entry for an unknown one).
    [[nodiscard]] virtual ColorEntry rarityColorData(const QString& rarity) const = 0;
};

class ColorResolveScript;
class SpriteResolver;

/// The art of the app's sprite resolver and rarity colour table.
class ResolverCosmeticArt final : public CosmeticArt {
public:
    ResolverCosmeticArt(SpriteResolver& sprites, const ColorResolveScript& colors);

    [[nodiscard]] QString rarityCard(const QString& rarity) const override;
    [[nodiscard]] QString loadingSprite() const override;
    [[nodiscard]] QString unknownSprite() const override;
    [[nodiscard]] QString shippedSprite(const QString& path) const override;
    [[nodiscard]] QColor rarityColor(const QString& rarity) const override;
    [[nodiscard]] ColorEntry rarityColorData(const QString& rarity) const override;

private:
    // The resolver caches downloaded rarity cards, hence not const.
    SpriteResolver& m_sprites;
    const ColorResolveScript& m_colors;
};

} // namespace lantern
