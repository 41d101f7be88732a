#pragma once

#include "pve/weapons/GearPictures.h"

namespace lantern {

class SpriteResolver;

/// The gear pictures from the app's sprite resolver: shipped pictures, downloaded icons and the
/// resolver's placeholders.
class SpriteResolverPictures final : public GearPictures {
public:
    explicit SpriteResolverPictures(SpriteResolver& sprites)
        : m_sprites(sprites)
    {
    }

    [[nodiscard]] QString resource(const QString& name) const override;
    [[nodiscard]] QString ammo(const QString& ammoType) const override;
    [[nodiscard]] QString itemType(const QString& category) const override;
    [[nodiscard]] QString trapIcon(const QString& img) const override;
    [[nodiscard]] PictureRef monsterIcon(const QString& name) const override;

private:
    SpriteResolver& m_sprites;
};

} // namespace lantern
