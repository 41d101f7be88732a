#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace lantern {

/// What one mission card shows; the list model hands it to the card view. Icons are QML image
/// sources; an empty source is drawn fully transparent (the reward icons) or hidden (the mission
/// icon, which the acronym then stands in for).
struct MissionCard {
    /// The power-level text of a card whose mission gives none.
    static constexpr const char* kTemplatePowerLevel = "--";

    bool twoLine = false;
    QString rewards; ///< the reward line; on a two-line card the mission's own rewards
    QString alertRewards; ///< two-line card only
    QString rewardsShown; ///< `rewards` with each item kept whole when the line wraps
    QString alertRewardsShown; ///< the same for `alertRewards`
    QString acronym;
    QString powerLevel = QString::fromLatin1(kTemplatePowerLevel);
    QString rewardIcon; ///< on a two-line card the mission-reward icon
    QString alertIcon; ///< two-line card only
    QString missionIcon;
    std::optional<QColor> tint; ///< none keeps the card's own background
    QString rarity; ///< the rarity the tint stands for ("Rare" ... "Mythic"), or empty
};

} // namespace lantern
