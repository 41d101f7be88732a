/*
 * Fills a leaderboard row's texts from an entry and hands that entry to the search, if the guarded
 * pointer still holds one.
 */
#include "pvp/stats/LeaderboardEntryScript.h"

#include "pvp/stats/QELPvPSearchScript.h"

namespace lantern {

void LeaderboardEntryScript::init(const BRLeaderboardEntry& entry, int pos)
{
    m_entry = entry;
    m_position = QString::number(pos);
    m_wins = QString::number(entry.value);
    Q_EMIT changed();
}

void LeaderboardEntryScript::moreClicked()
{
    if (m_search) {
        m_search->showLBData(m_entry);
    }
}

} // namespace lantern
