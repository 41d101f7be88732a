#pragma once

#include "pve/missions/MissionCardParts.h"
#include "pve/missions/MissionFilter.h"
#include "pve/missions/MissionListModel.h"
#include "pve/missions/Records.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace lantern {

class ColorResolveScript;
class SpriteResolver;

/// The three mission lists of one feed, as the view shows them, with the counts that size them.
struct MissionLists {
    std::vector<MissionRow> alerts;
    std::vector<MissionRow> storms;
    std::vector<MissionRow> groups;
    int totalAlerts = 0;
    int eventStorms = 0;
    int groupMissions = 0; ///< a two-line card counts 2
};

/// Turns a feed into the three lists: splits every zone into mini-boss alerts, storms and group
/// missions, sorts them by reward, asks the filters what is shown and builds a header row per
/// zone and a card per shown mission. It reads nothing but its inputs and the time it was given;
/// one builder serves one fill of the lists.
class MissionListBuilder {
public:
    /// The three filters as they were when the fill began.
    struct Filters {
        MissionFilterSnapshot alerts;
        MissionFilterSnapshot storms;
        MissionFilterSnapshot groups;
    };

    /// Cards take their icons from `sprites` and their tints from `colors`; expiry texts count
    /// from `now`.
    MissionListBuilder(Filters filters, const SpriteResolver& sprites, const ColorResolveScript& colors, QDateTime now);

    /// The lists of a whole feed.
    [[nodiscard]] MissionLists build(const MissionsResponse& response);
    /// Works out every part of the feed's cards that reads the pictures or the colours, so that
    /// `build` then reads nothing but this builder and the feed and may run on another thread.
    void prepare(const MissionsResponse& response);

    void addZone(const MissionZone& zone);
    /// Fills the alerts and storms of one zone; returns the number of alert cards shown.
    int addLocationRewards(const QString& location, std::vector<MissionData> alerts, std::vector<MissionData> storms);
    /// Fills the group missions of one zone; returns the weighted number of cards (a two-line card
    /// counts 2).
    int addGroupMissions(const QString& location, std::vector<MissionData> groupMissions);
    /// What has been built so far.
    [[nodiscard]] MissionLists take();

    /// " (Expires in 2 hours, 5 minutes)": the time left until the mission's expiry, whole days
    /// left out.
    [[nodiscard]] static QString getExpireText(const MissionData& mission, const QDateTime& now);
    /// The missions' natural order: best reward first, then lowest power level.
    static void sortMissions(std::vector<MissionData>& missions);

private:
    Filters m_filters;
    // Each mission type's icon and each reward text's card parts, worked out once per build.
    MissionCardParts m_parts;
    QDateTime m_now;
    MissionLists m_lists;
};

} // namespace lantern
