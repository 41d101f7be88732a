#pragma once

#include "pve/missions/MissionCard.h"

#include <QString>

namespace lantern {

class ColorResolveScript;
class SpriteResolver;

/// What both mission cards share: the shortening of reward texts for the narrow row, the
/// rarity abbreviations, the power level, the mission icon or acronym and the rarity tint.
/// A card takes its mission icons from the app's sprite resolver and its tint from the rarity
/// colours.
class MissionCardScript {
public:
    MissionCardScript(const SpriteResolver& sprites, const ColorResolveScript& colors);

    /// The reward text shortened for the row: shorter item names, no event tickets, no commas.
    [[nodiscard]] static QString filterReward(const QString& rewards);
    /// The initials of the mission type's words, followed by "-G" for a group mission.
    [[nodiscard]] static QString acronymFor(const QString& missionType);
    /// "(Legendary)" to "(L)" and so on, for texts that would not fit the row.
    [[nodiscard]] static QString abbreviateRarities(const QString& text);
    /// The reward text with its items kept whole: a line may break between "x 2" and the next
    /// item, never inside an item's name.
    [[nodiscard]] static QString keepItemsWhole(const QString& rewards);
    /// The rarity colour with the cards' translucency.
    [[nodiscard]] QColor tintFor(const QString& rarity) const;
    /// The QML source of a shipped picture path; empty when the package lacks it, so the view
    /// shows nothing rather than a broken image.
    [[nodiscard]] static QString shippedSource(const QString& picturePath);

    [[nodiscard]] const MissionCard& content() const { return m_card; }

protected:
    void setPowerLevel(int powerLevel);
    /// The shipped icon of the mission type, or the acronym when it has none.
    void setMission(const QString& missionType);
    /// The QML source of the reward icon of `rewards`; empty when none is known.
    [[nodiscard]] static QString rewardIconFor(const QString& rewards);
    /// Tints the card with the colour of `rarity` and remembers which rarity that is.
    void setRarity(const QString& rarity);

    MissionCard m_card;

private:
    const SpriteResolver& m_sprites;
    const ColorResolveScript& m_colors;
};

} // namespace lantern
