#pragma once

#include "platform/Json.h"

#include <QString>
#include <vector>

namespace lantern {

/// One mission of the feed as the maker's server sends it.
struct MissionData {
    QString missionType;
    QString missionCategory;
    qint32 powerLevel = 0;
    QString missionRewardsASString;
    QString alertRewardsASString;
    QString expires;

    /// How much the alert rewards are worth for sorting: V-Bucks above mythic above legendary.
    [[nodiscard]] int rewardValue() const
    {
        if (alertRewardsASString.contains(QLatin1String("vBucks"))) {
            return 4;
        }
        if (alertRewardsASString.contains(QLatin1String("(Mythic)"))) {
            return 3;
        }
        if (alertRewardsASString.contains(QLatin1String("(Legendary)"))) {
            return 2;
        }
        return 0;
    }

    /// The order of every mission list: best reward first, then the lowest power level.
    /// Negative when this mission comes first.
    [[nodiscard]] int CompareTo(const MissionData& other) const
    {
        return compareKeys(rewardValue(), powerLevel, other.rewardValue(), other.powerLevel);
    }
    /// The same order on reward values and power levels worked out beforehand.
    [[nodiscard]] static int compareKeys(int value, qint32 level, int otherValue, qint32 otherLevel)
    {
        if (value != otherValue) {
            return otherValue - value;
        }
        return level < otherLevel ? -1 : (level > otherLevel ? 1 : 0);
    }
};
LANTERN_JSON(
    MissionData, missionType, missionCategory, powerLevel, missionRewardsASString, alertRewardsASString, expires)

/// One zone of the feed with its special (alert-carrying) and normal missions.
struct MissionZone {
    QString zoneName;
    std::vector<MissionData> specialMissions;
    std::vector<MissionData> normalMissions;
};
LANTERN_JSON(MissionZone, zoneName, specialMissions, normalMissions)

/// The mission feed document: every zone in feed order.
struct MissionsResponse {
    std::vector<MissionZone> zones;
};
LANTERN_JSON(MissionsResponse, zones)

/// The daily llama offer; every field is shown as it comes.
struct QELLlama {
    QString title;
    QString description;
    QString price;
    QString daily_limit;
    QString expires_at;
};
LANTERN_JSON(QELLlama, title, description, price, daily_limit, expires_at)

} // namespace lantern
