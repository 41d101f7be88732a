#include "pve/missions/MissionMegaAlertDescPrefabScript.h"

namespace lantern {
namespace {

    QString abbreviatedWhenLong(const QString& text)
    {
        return text.size() > MissionMegaAlertDescPrefabScript::kAbbreviateAbove
            ? MissionCardScript::abbreviateRarities(text)
            : text;
    }

    bool eitherContains(const QString& a, const QString& b, QLatin1String word)
    {
        return a.contains(word) || b.contains(word);
    }

} // namespace

QString MissionMegaAlertDescPrefabScript::mergeDoubledReward(const QString& alertRewards)
{
    const QStringList parts = alertRewards.split(QLatin1Char(','));
    if (parts.size() == 2 && parts[0].trimmed() == parts[1].trimmed()) {
        return parts[0].trimmed() + QLatin1String("(x2)");
    }
    return alertRewards;
}

void MissionMegaAlertDescPrefabScript::init(const MissionData& alert)
{
    m_card.twoLine = true;
    setPowerLevel(alert.powerLevel);

    m_card.rewardIcon = rewardIconFor(alert.missionRewardsASString);
    const QString missionRewards = abbreviatedWhenLong(alert.missionRewardsASString);
    m_card.rewards = filterReward(missionRewards);

    m_card.alertIcon = rewardIconFor(alert.alertRewardsASString);
    const QString alertRewards = abbreviatedWhenLong(mergeDoubledReward(alert.alertRewardsASString));
    m_card.alertRewards = filterReward(alertRewards);

    setMission(alert.missionType);

    // On the texts as abbreviated; each later match overrides the earlier.
    if (eitherContains(missionRewards, alertRewards, QLatin1String("Rare"))
        || eitherContains(missionRewards, alertRewards, QLatin1String("(R)"))) {
        setRarity(QStringLiteral("Rare"));
    }
    if (eitherContains(missionRewards, alertRewards, QLatin1String("Epic"))
        || eitherContains(missionRewards, alertRewards, QLatin1String("(E)"))) {
        setRarity(QStringLiteral("Epic"));
    }
    if (missionRewards.contains(QLatin1String("Legendary")) || alertRewards.contains(QLatin1String("vBucks"))
        || missionRewards.contains(QLatin1String("(L)")) || alertRewards.contains(QLatin1String("Legendary"))
        || alertRewards.contains(QLatin1String("(L)"))) {
        setRarity(QStringLiteral("Legendary"));
    }
    if (alertRewards.contains(QLatin1String("Mythic"))) {
        setRarity(QStringLiteral("Mythic"));
    }
}

} // namespace lantern
