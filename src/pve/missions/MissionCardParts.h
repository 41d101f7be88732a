#pragma once

#include <QColor>
#include <QHash>
#include <QString>
#include <array>
#include <optional>

namespace lantern {

class ColorResolveScript;
class SpriteResolver;

/// The parts of a mission card that depend on one text alone: the mission icon or acronym of a
/// mission type, and the shortened line, icon and rarity of a reward text. A feed repeats the same
/// few types and reward texts on hundreds of cards, so the parts of each text are worked out once
/// for as long as this object lives (one fill of the lists: a downloaded mission icon that arrives
/// later shows at the next fill).
class MissionCardParts {
public:
    /// The best rarity a reward text names, which tints the card: later ranks win.
    enum Rank { NoRank, RareRank, EpicRank, LegendaryRank, MythicRank };

    struct Mission {
        QString icon; ///< empty when the type has no icon; the acronym stands in
        QString acronym; ///< empty when the icon is shown
    };
    struct Rewards {
        QString line; ///< shortened for the row
        QString icon; ///< empty when no reward picture matches
        Rank rank = NoRank;
        QString shown; ///< `line` as the card shows it, each item kept whole when it wraps
    };

    MissionCardParts(const SpriteResolver& sprites, const ColorResolveScript& colors);

    /// The mission icon of a type, or its acronym.
    [[nodiscard]] const Mission& mission(const QString& missionType);
    /// A plain card's reward line; the rank comes from the full text.
    [[nodiscard]] const Rewards& plainRewards(const QString& rewards);
    /// A two-line card's mission-reward line, rarities abbreviated when it is long.
    [[nodiscard]] const Rewards& missionRewards(const QString& rewards);
    /// A two-line card's alert-reward line: a doubled item merged, rarities abbreviated when long.
    [[nodiscard]] const Rewards& alertRewards(const QString& rewards);
    /// The rarity a rank stands for ("Rare" ... "Mythic"); empty for `NoRank`.
    [[nodiscard]] static QString rarityName(Rank rank);
    /// The card background of a rank (none for `NoRank`).
    [[nodiscard]] std::optional<QColor> tint(Rank rank);

private:
    const SpriteResolver& m_sprites;
    const ColorResolveScript& m_colors;
    QHash<QString, Mission> m_missions;
    QHash<QString, Rewards> m_plain;
    QHash<QString, Rewards> m_missionSide;
    QHash<QString, Rewards> m_alertSide;
    std::array<std::optional<QColor>, MythicRank + 1> m_tints;
};

} // namespace lantern
