#pragma once

#include "platform/Json.h"

#include <QString>
#include <vector>

namespace lantern {

/// A collection-book reward; entry k of the list is level k + 1.
struct CBReward {
    QString reward;
    QString rewardType;
    qint32 level = 0;
};
LANTERN_JSON(CBReward, reward, rewardType, level)

/// A login reward; entry k of the list is day k + 1.
struct DailyReward {
    QString reward;
    qint32 day = 0;
};
LANTERN_JSON(DailyReward, reward, day)

/// A mythic lead survivor and the picture of its personality.
struct MythicLead {
    QString name;
    QString personality;
};
LANTERN_JSON(MythicLead, name, personality)

/// The mythic leads of one job (`category` is the plural job name).
struct MythicLeadGroup {
    QString img;
    QString category;
    std::vector<MythicLead> leaders;
};
LANTERN_JSON(MythicLeadGroup, img, category, leaders)

/// A defender kind and the rarity numbers it exists in.
struct DefenderGroup {
    QString img;
    QString category;
    std::vector<qint32> rarities;
};
LANTERN_JSON(DefenderGroup, img, category, rarities)

} // namespace lantern
