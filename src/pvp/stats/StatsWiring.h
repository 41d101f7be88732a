#pragma once

#include <QString>
#include <functional>

namespace lantern {

class QELLeaderboardScript;
class QELPvESearchScript;
class QELPvPCompareScript;
class QELPvPSearchScript;
struct CoreContext;

/// The player-statistics views, for the features and tests wired after them.
struct StatsWired {
    QELPvPSearchScript& search;
    QELPvPCompareScript& compare;
    QELLeaderboardScript& leaderboard;
    QELPvESearchScript& pve;
};

/// Wires the player statistics: one statistics client shared by the PvP stats search (panel
/// "stats"), the comparison ("compare"), the wins leaderboard ("leaderboard") and the PvE profile
/// search ("profile"), their menu entries and start steps. `openResearchAlarm` is what the PvE
/// profile's research entry does with the uncollected points.
StatsWired wireStats(const CoreContext& core, std::function<void(const QString&)> openResearchAlarm);

} // namespace lantern
