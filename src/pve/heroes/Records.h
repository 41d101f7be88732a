#pragma once

#include "platform/Json.h"

#include <QString>
#include <vector>

namespace lantern {

/// The perk a single hero brings; `commanderDesc` is its effect as commander.
struct HeroPerkV2 {
    QString name;
    QString img;
    QString standardDesc;
    QString commanderDesc;
    QString category;
    QString linkedAbility;
};
LANTERN_JSON(HeroPerkV2, name, img, standardDesc, commanderDesc, category, linkedAbility)

/// A class perk or a class ability (abilities carry energy and cooldown texts).
struct HeroClassPerk {
    QString name;
    QString desc;
    QString energy;
    QString cooldown;
    QString img;

    friend bool operator==(const HeroClassPerk&, const HeroClassPerk&) = default;
};
LANTERN_JSON(HeroClassPerk, name, desc, energy, cooldown, img)

/// A hero class with the perks every hero of it has and the abilities its heroes pick from.
struct HeroClassV2 {
    QString name;
    QString desc;
    std::vector<HeroClassPerk> perks;
    std::vector<HeroClassPerk> abilities;
};
LANTERN_JSON(HeroClassV2, name, desc, perks, abilities)

/// One hero; `cls`, `perk`, `teamPerk` and `abilities` name records of the same data set, and
/// `rarities` holds the app-wide rarity numbers the hero exists in.
struct HeroV2 {
    QString name;
    QString img;
    QString cls;
    QString source;
    QString perk;
    QString teamPerk;
    bool unique = false;
    bool matchedSource = false;
    std::vector<qint32> rarities;
    std::vector<QString> abilities;

    /// The preference key of "owned at this rarity", e.g. Ranger_R-3_OWNED.
    [[nodiscard]] QString getOwnedKey(int rarity) const
    {
        return name + QStringLiteral("_R-") + QString::number(rarity) + QStringLiteral("_OWNED");
    }
    /// The preference key of "booked in the collection book at this rarity", e.g. Ranger_R-3_BOOKED.
    [[nodiscard]] QString getBookedKey(int rarity) const
    {
        return name + QStringLiteral("_R-") + QString::number(rarity) + QStringLiteral("_BOOKED");
    }
};
LANTERN_JSON(HeroV2, name, img, cls, source, perk, teamPerk, unique, matchedSource, rarities, abilities)

/// A team perk.
struct TeamPerk {
    QString name;
    QString img;
    QString desc;
    QString source;
    QString linkedAbility;
};
LANTERN_JSON(TeamPerk, name, img, desc, source, linkedAbility)

/// The hero reference: perks, classes, heroes and team perks, in display order.
struct HeroesData {
    std::vector<HeroPerkV2> perks;
    std::vector<HeroClassV2> classes;
    std::vector<HeroV2> heroes;
    std::vector<TeamPerk> teamPerks;
};
LANTERN_JSON(HeroesData, perks, classes, heroes, teamPerks)

} // namespace lantern
