#pragma once

#include "pve/missions/MissionCard.h"
#include "pve/missions/MissionCardParts.h"

#include <QString>
#include <memory>

namespace lantern {

class ColorResolveScript;
class SpriteResolver;

/// What both mission cards share: the shortening of reward texts for the narrow row, the
/// rarity abbreviations, the power level, the mission icon or acronym and the rarity tint. A card
/// is assembled from the parts of its texts (`MissionCardParts`); cards that share a parts object
/// work out each repeated text once.
class MissionCardScript {
public:
    /// A card on parts of its own: its icons from the app's sprite resolver, its tint from the
    /// rarity colours.
    MissionCardScript(const SpriteResolver& sprites, const ColorResolveScript& colors);
    /// A card on parts it shares with the other cards of one fill; `parts` outlives the card.
    explicit MissionCardScript(MissionCardParts& parts);

    /// The reward text shortened for the row: shorter item names, no event tickets, no commas.
    [[nodiscard]] static QString filterReward(const QString& rewards);
    /// The initials of the mission type's words, followed by "-G" for a group mission.
    [[nodiscard]] static QString acronymFor(const QString& missionType);
    /// "(Legendary)" to "(L)" and so on, for texts that would not fit the row.
    [[nodiscard]] static QString abbreviateRarities(const QString& text);
    /// The reward text with its items kept whole: a line may break between "x 2" and the next
    /// item, never inside an item's name.
    [[nodiscard]] static QString keepItemsWhole(const QString& rewards);
    /// The QML source of a shipped picture path; empty when the package lacks it, so the view
    /// shows nothing rather than a broken image.
    [[nodiscard]] static QString shippedSource(const QString& picturePath);

    [[nodiscard]] const MissionCard& content() const { return m_card; }

protected:
    void setPowerLevel(int powerLevel);
    /// The icon of the mission type, or the acronym when it has none.
    void setMission(const QString& missionType);
    [[nodiscard]] MissionCardParts& parts() { return m_parts; }
    /// Tints the card with the colour of `rank` and remembers which rarity that is; `NoRank`
    /// leaves the card's own background.
    void setRarity(MissionCardParts::Rank rank);

    MissionCard m_card;

private:
    std::unique_ptr<MissionCardParts> m_ownParts;
    MissionCardParts& m_parts;
};

} // namespace lantern
