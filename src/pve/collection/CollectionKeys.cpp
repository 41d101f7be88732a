/*
 * Builds the preference keys of the squad ticks; a changed format would no longer find ticks saved
 * under the old one.
 */
#include "pve/collection/CollectionKeys.h"

#include "app/widgets/NameUtil.h"

namespace lantern {

QString CollectionKeys::survivorBooked(int personality, int rarity)
{
    // Personality 3 at rarity 4 gives "SURVIVOR_PERSONALITY_3_RARITY_4_BOOKED".
    return QStringLiteral("SURVIVOR_PERSONALITY_%1_RARITY_%2").arg(personality).arg(rarity) + QLatin1String(kBooked);
}

QString CollectionKeys::defender(const QString& category, int rarity, const char* suffix)
{
    // No separator stands between "_R" and the number, so rarity 3 with `kOwned` ends in
    // "_R3_OWNED".
    return QStringLiteral("DEFENDER_") + category + QStringLiteral("_R") + QString::number(rarity)
        + QLatin1String(suffix);
}

QString CollectionKeys::lead(const QString& category, int step, const char* suffix)
{
    return QStringLiteral("LEAD_") + category + QLatin1Char('_') + QString::number(step) + QLatin1String(suffix);
}

QString CollectionKeys::mythicLead(const QString& name, const char* suffix)
{
    return QStringLiteral("MYTHIC_LEAD_") + NameUtil::MakeSafeName(name) + QLatin1String(suffix);
}

} // namespace lantern
