#pragma once

#include <QColor>
#include <QString>

namespace lantern {

class ColorResolveScript;
class SpriteResolver;

/// The pictures and rarity colours the hero views show: QML image sources for hero portraits
/// and perk icons (a placeholder when a picture is missing) and the app-wide colour and name of
/// each rarity number.
class HeroVisuals {
public:
    virtual ~HeroVisuals() = default;
    [[nodiscard]] virtual QString heroIcon(const QString& img) const = 0;
    [[nodiscard]] virtual QString perkIcon(const QString& img) const = 0;
    [[nodiscard]] virtual QColor rarityColor(int rarity) const = 0;
    [[nodiscard]] virtual QString rarityName(int rarity) const = 0;
};

/// The visuals of the app's sprite resolver and rarity colour table.
class SharedHeroVisuals final : public HeroVisuals {
public:
    SharedHeroVisuals(const SpriteResolver& sprites, const ColorResolveScript& colors);

    [[nodiscard]] QString heroIcon(const QString& img) const override;
    [[nodiscard]] QString perkIcon(const QString& img) const override;
    [[nodiscard]] QColor rarityColor(int rarity) const override;
    [[nodiscard]] QString rarityName(int rarity) const override;

private:
    const SpriteResolver& m_sprites;
    const ColorResolveScript& m_colors;
};

} // namespace lantern
