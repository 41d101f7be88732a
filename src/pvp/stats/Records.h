#pragma once

#include "platform/Json.h"

#include <QString>
#include <vector>

namespace lantern {

/// The body of a statistics request: the player name as typed, trimmed.
struct BRStatsRequest {
    QString name;
};
LANTERN_JSON(BRStatsRequest, name)

/// One mode block of a player's Battle Royale statistics. The three ratio fields are decimal
/// texts as the service computed them; they are shown as received.
struct BRStats {
    QString name;
    qint32 kills = 0;
    qint32 wins = 0;
    /// Finishes in the first placement band (top 10 solo, top 5 duos, top 3 squads).
    qint32 secondPlace = 0;
    /// Finishes in the second placement band (top 25 solo, top 12 duos, top 6 squads).
    qint32 thirdPlace = 0;
    qint32 score = 0;
    qint32 matches = 0;
    qint32 outlived = 0;
    QString winPercentage;
    QString killsPerMatch;
    QString killsPerDeath;
};
LANTERN_JSON(BRStats, name, kills, wins, secondPlace, thirdPlace, score, matches, outlived, winPercentage,
    killsPerMatch, killsPerDeath)

/// All modes together, then each mode.
struct BRStatsTotals {
    BRStats totals;
    BRStats solo;
    BRStats duos;
    BRStats squads;
    BRStats ltm;
};
LANTERN_JSON(BRStatsTotals, totals, solo, duos, squads, ltm)

/// The statistics service's answer for one player. `error` of at most one character means
/// success; `stale` says the service answered with older data while it refreshes them.
struct BRStatsResponse {
    QString epicName;
    QString error;
    QString updated;
    bool stale = false;
    BRStatsTotals totals;
};
LANTERN_JSON(BRStatsResponse, epicName, error, updated, stale, totals)

/// A stored list of favourite player names, in the order they were added.
struct PvPFavHolder {
    std::vector<QString> favorites;
};
LANTERN_JSON(PvPFavHolder, favorites)

/// One place of a wins leaderboard.
struct BRLeaderboardEntry {
    QString accountId;
    QString name;
    qint32 value = 0;
};
LANTERN_JSON(BRLeaderboardEntry, accountId, name, value)

/// The wins leaderboard of one input method and squad size, first place first.
struct BRLeaderboard {
    QString inputMode;
    QString teamMode;
    std::vector<BRLeaderboardEntry> entries;
};
LANTERN_JSON(BRLeaderboard, inputMode, teamMode, entries)

/// Every leaderboard the service keeps.
struct BRLeaderboardResponse {
    std::vector<BRLeaderboard> leaderboards;
};
LANTERN_JSON(BRLeaderboardResponse, leaderboards)

/// One display row of a PvE profile; `icon` names a shipped shared icon or is empty.
struct ValuePair {
    QString name;
    QString value;
    QString icon;
};
LANTERN_JSON(ValuePair, name, value, icon)

/// A player's PvE profile; an empty `displayName` means the service knows no such player.
struct StWProfile {
    QString displayName;
    std::vector<ValuePair> stats;
};
LANTERN_JSON(StWProfile, displayName, stats)

} // namespace lantern
