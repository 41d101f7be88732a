/*
 * Adapts the sprite resolver and the rarity colour table to the PvPArt interface, so callers of
 * that interface need to know neither class; each override is a single forwarded call.
 */
#pragma once

#include "pvp/map/PvPArt.h"

namespace lantern {

class ColorResolveScript;
class SpriteResolver;

/// The map's and arsenal's pictures from the sprite resolver and colours from the rarity table.
class SpritePvPArt final : public PvPArt {
public:
    SpritePvPArt(SpriteResolver& sprites, const ColorResolveScript& colors)
        : m_sprites(sprites)
        , m_colors(colors)
    {
    }

    [[nodiscard]] QString sharedIcon(const QString& name) override;
    void warmSharedIcon(const QString& name) override;
    [[nodiscard]] QString brWeapon(const QString& name) override;
    [[nodiscard]] QString brItem(const QString& name) override;
    [[nodiscard]] QString rarityCard(const QString& rarity) override;
    [[nodiscard]] QString unknown() override;
    [[nodiscard]] QString shipped(const QString& path) override;
    [[nodiscard]] QColor rarityColor(const QString& rarity) override;

private:
    // Both are held by reference and not owned, so the resolver and the colour table must outlive
    // this object.
    SpriteResolver& m_sprites;
    const ColorResolveScript& m_colors;
};

} // namespace lantern
