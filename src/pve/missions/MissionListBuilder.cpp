/*
 * Turns a missions response into the rows of the alert, storm and group lists. Each zone's
 * missions are first split by type and category, then each part is checked against its filter's
 * zone toggle, sorted, and written as a header row followed by the cards that pass the reward
 * tests. Rows and counts gather in one shared result until take() hands it over. All cards share
 * one parts object, and all expiry texts are measured from the one time given at construction.
 */
#include "pve/missions/MissionListBuilder.h"

#include "platform/Log.h"
#include "pve/missions/MissionAlertDescPrefabScript.h"
#include "pve/missions/MissionMegaAlertDescPrefabScript.h"

#include <algorithm>

namespace lantern {
namespace {

    const QStringList& stormCategories()
    {
        // Compared for exact equality with a mission's category, so altering the spelling changes
        // which missions count as storms.
        static const QStringList categories { QStringLiteral("StormLowCategory"),
            QStringLiteral("ElemementalZoneNatureCategory"), QStringLiteral("ElemementalZoneFireCategory"),
            QStringLiteral("ElemementalZoneWaterCategory") };
        return categories;
    }

} // namespace

MissionListBuilder::MissionListBuilder(
    Filters filters, const SpriteResolver& sprites, const ColorResolveScript& colors, QDateTime now)
    : m_filters(filters)
    , m_parts(sprites, colors)
    , m_now(std::move(now))
{
}

// Zones are added in the order of the response, which is also the order of their headers in each
// list.
MissionLists MissionListBuilder::build(const MissionsResponse& response)
{
    for (const MissionZone& zone : response.zones) {
        addZone(zone);
    }
    return take();
}

void MissionListBuilder::prepare(const MissionsResponse& response)
{
    // The results are dropped; the calls are made for what they leave in the shared parts, which
    // the cards built later draw on. Missions that end up in no list are included.
    for (const MissionZone& zone : response.zones) {
        for (const auto* missions : { &zone.specialMissions, &zone.normalMissions }) {
            for (const MissionData& mission : *missions) {
                (void)m_parts.mission(mission.missionType);
            }
        }
    }
    // Walks the ranks as consecutive numbers with both ends included, so a rank placed outside
    // NoRank to MythicRank would not be prepared.
    for (int rank = MissionCardParts::NoRank; rank <= MissionCardParts::MythicRank; ++rank) {
        (void)m_parts.tint(MissionCardParts::Rank(rank));
    }
}

MissionLists MissionListBuilder::take()
{
    // Leaves a default result behind, so a following build does not append to rows already handed
    // out.
    return std::exchange(m_lists, {});
}

// Sorts small keys that remember each mission's position, then moves the missions into that order.
void MissionListBuilder::sortMissions(std::vector<MissionData>& missions)
{
    // Each mission's reward value is worked out once rather than on every comparison.
    struct Keyed {
        int value;
        qint32 powerLevel;
        size_t index;
    };
    std::vector<Keyed> keys;
    keys.reserve(missions.size());
    for (size_t i = 0; i < missions.size(); ++i) {
        keys.push_back({ missions[i].rewardValue(), missions[i].powerLevel, i });
    }
    // Only a negative comparison puts one mission ahead of another. Missions with equal value and
    // power level may come out in either order, as std::sort is not stable.
    std::sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) {
        return MissionData::compareKeys(a.value, a.powerLevel, b.value, b.powerLevel) < 0;
    });
    std::vector<MissionData> sorted;
    sorted.reserve(missions.size());
    for (const Keyed& key : keys) {
        // Each index occurs once, so no mission is moved from twice.
        sorted.push_back(std::move(missions[key.index]));
    }
    missions = std::move(sorted);
}

void MissionListBuilder::addZone(const MissionZone& zone)
{
    std::vector<MissionData> alerts;
    std::vector<MissionData> storms;
    std::vector<MissionData> group;
    const QLatin1String groupMark("(group)");
    // Of the normal missions only the group ones are listed; the rest are passed over.
    for (const MissionData& mission : zone.normalMissions) {
        if (mission.missionType.contains(groupMark)) {
            group.push_back(mission);
        }
    }
    for (const MissionData& mission : zone.specialMissions) {
        // The group mark is tested before the category, so a group mission in the mini-boss
        // category goes to the groups and not to the alerts as well. A special mission that fits
        // none of the three tests is left out.
        if (mission.missionType.contains(groupMark)) {
            group.push_back(mission);
        } else if (mission.missionCategory == QLatin1String("MiniBossCategory")) {
            alerts.push_back(mission);
        } else if (stormCategories().contains(mission.missionCategory)) {
            storms.push_back(mission);
        }
    }
    // The lists are moved in because the callee sorts its own copy. Only alert cards come back in
    // this count; storms are added to their own total inside the call.
    m_lists.totalAlerts += addLocationRewards(zone.zoneName, std::move(alerts), std::move(storms));
    m_lists.groupMissions += addGroupMissions(zone.zoneName, std::move(group));
}

int MissionListBuilder::addLocationRewards(
    const QString& location, std::vector<MissionData> alerts, std::vector<MissionData> storms)
{
    const QString hidden = location + QStringLiteral(" hidden due to filter.");
    int shown = 0;
    // Tested before the zone toggle, so a zone without alerts is reported as unavailable even when
    // it is switched off.
    if (alerts.empty()) {
        m_lists.alerts.push_back(MissionRow::headerRow(location + QStringLiteral(" Data Unavailable")));
    } else if (!m_filters.alerts.isZoneOnName(location)) {
        m_lists.alerts.push_back(MissionRow::headerRow(hidden));
    } else {
        sortMissions(alerts);
        // Read after sorting, so the header carries the expiry of the top-sorted alert, even if
        // the reward test then drops that alert's card.
        m_lists.alerts.push_back(MissionRow::headerRow(location + getExpireText(alerts.front(), m_now)));
        for (const MissionData& alert : alerts) {
            if (m_filters.alerts.isRewardOnName(alert.alertRewardsASString)) {
                MissionAlertDescPrefabScript card(m_parts);
                card.init(alert, false);
                m_lists.alerts.push_back(MissionRow::cardRow(card.content()));
                ++shown;
            }
        }
    }

    // Unlike alerts and groups, a zone without storms gets no header at all.
    if (!storms.empty()) {
        if (!m_filters.storms.isZoneOnName(location)) {
            m_lists.storms.push_back(MissionRow::headerRow(hidden));
        } else {
            // The header gives the expiry of the first storm as the feed lists it.
            m_lists.storms.push_back(MissionRow::headerRow(location + getExpireText(storms.front(), m_now)));
            // Has to stay below the header, which reads the front of the list in feed order.
            sortMissions(storms);
            for (const MissionData& storm : storms) {
                if (m_filters.storms.isRewardOnName(storm.alertRewardsASString)) {
                    MissionAlertDescPrefabScript card(m_parts);
                    card.init(storm, false);
                    m_lists.storms.push_back(MissionRow::cardRow(card.content()));
                    ++m_lists.eventStorms;
                }
            }
        }
    }
    return shown;
}

int MissionListBuilder::addGroupMissions(const QString& location, std::vector<MissionData> groupMissions)
{
    sortMissions(groupMissions);
    if (groupMissions.empty()) {
        m_lists.groups.push_back(MissionRow::headerRow(location + QStringLiteral(" Data Unavailable")));
        return 0;
    }
    if (!m_filters.groups.isZoneOnName(location)) {
        m_lists.groups.push_back(MissionRow::headerRow(location + QStringLiteral(" hidden due to filter.")));
        return 0;
    }
    m_lists.groups.push_back(MissionRow::headerRow(location + getExpireText(groupMissions.front(), m_now)));
    int count = 0;
    for (const MissionData& mission : groupMissions) {
        // A group mission without alert rewards skips the reward tests, so it is listed whenever
        // its zone is on.
        if (mission.alertRewardsASString.isEmpty()) {
            // The mission-reward toggles hide nothing on their own.
            MissionAlertDescPrefabScript card(m_parts);
            card.init(mission, true);
            m_lists.groups.push_back(MissionRow::cardRow(card.content()));
            count += 1;
        } else if (m_filters.groups.isRewardOnName(mission.missionRewardsASString)
            || m_filters.groups.isAlertOnName(mission.alertRewardsASString)) {
            // Reached when either test passes; the card is left out only if the mission rewards
            // and the alert rewards are both rejected.
            MissionMegaAlertDescPrefabScript card(m_parts);
            card.init(mission);
            m_lists.groups.push_back(MissionRow::cardRow(card.content()));
            // A card with alert rewards counts two and a plain one counts one: three plain cards
            // and two of these return 7, not 5.
            count += 2;
        }
    }
    return count;
}

QString MissionListBuilder::getExpireText(const MissionData& mission, const QDateTime& now)
{
    const QDateTime expires = QDateTime::fromString(mission.expires, Qt::ISODate);
    // A text that is not an ISO date still gets a header, with the expiry given as unknown.
    if (!expires.isValid()) {
        Log::debug(QStringLiteral("missions"), QStringLiteral("Unreadable expiry time: ") + mission.expires);
        return QStringLiteral(" (Expiry unknown)");
    }
    // Whole minutes, truncated towards zero; whole days are not shown.
    const qint64 minutes = now.msecsTo(expires.toLocalTime()) / 60000;
    // With 135 minutes left, 135 / 60 gives 2 hours and 135 % 60 gives 15 minutes; with 45 left
    // the hours are 0 and the shorter text is used.
    const qint64 h = (minutes / 60) % 24;
    const qint64 m = minutes % 60;
    if (h <= 0) {
        return QStringLiteral(" (Expires in %1 minutes)").arg(m);
    }
    return QStringLiteral(" (Expires in %1 hours, %2 minutes)").arg(h).arg(m);
}

} // namespace lantern
