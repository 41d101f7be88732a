/*
 * Builds a string key for a challenge, a trackable entry or one of its values, and keeps the done
 * state as an integer under it. Getter and setter of a pair share one key function, so a tick is
 * found again as long as the parts of its key stay the same. Counts are not stored: GetStats and
 * NumerDone ask the store again on every call.
 */
#include "pvp/challenges/BPCheckUtil.h"

#include "platform/PrefStore.h"

namespace lantern {

BPCheckUtil::BPCheckUtil(PrefStore& prefs)
    : m_prefs(prefs)
{
}

QString BPCheckUtil::challengeKey(int season, const QString& section, int challenge)
{
    // Season 7, section "Week 1" and challenge 2 give "BP_S_7_SECT_Week 1_C_2". Renaming a section
    // therefore leaves its ticks behind, and reordering its challenges moves ticks to other ones.
    return QLatin1String(KEY) + QString::number(season) + QStringLiteral("_SECT_") + section + QStringLiteral("_C_")
        + QString::number(challenge);
}

QString BPCheckUtil::entryKey(const BRTrackable& trackable, const BRTrackableEntry& entry)
{
    return QLatin1String(GUIDE_KEY) + QString::number(trackable.season) + QLatin1Char('_') + trackable.id
        + QLatin1Char('_') + entry.id;
}

QString BPCheckUtil::valueKey(const BRTrackable& trackable, const BRTrackableEntry& entry, int index)
{
    return entryKey(trackable, entry) + QLatin1Char('_') + QString::number(index);
}

bool BPCheckUtil::isSet(const QString& key) const
{
    return m_prefs.isFlagSet(key);
}

void BPCheckUtil::store(const QString& key, bool done)
{
    m_prefs.setInt(key, done ? 1 : 0);
}

bool BPCheckUtil::IsDone(int season, const QString& section, int challenge) const
{
    return isSet(challengeKey(season, section, challenge));
}

void BPCheckUtil::SetDone(int season, const QString& section, int challenge, bool done)
{
    store(challengeKey(season, section, challenge), done);
}

BPSectionStats BPCheckUtil::GetStats(const BPSection& section, int season) const
{
    BPSectionStats stats;
    stats.totalCount = int(section.challenges.size());
    // Uses the same zero-based positions as the checklist rows, so both read the same keys. An
    // empty section gives 0 of 0.
    for (int i = 0; i < stats.totalCount; ++i) {
        stats.countDone += IsDone(season, section.name, i) ? 1 : 0;
    }
    return stats;
}

bool BPCheckUtil::IsDone(const BRTrackable& trackable, const BRTrackableEntry& entry) const
{
    return isSet(entryKey(trackable, entry));
}

void BPCheckUtil::SetDone(const BRTrackable& trackable, const BRTrackableEntry& entry, bool done)
{
    store(entryKey(trackable, entry), done);
}

bool BPCheckUtil::IsDone(const BRTrackable& trackable, const BRTrackableEntry& entry, int index) const
{
    return isSet(valueKey(trackable, entry, index));
}

void BPCheckUtil::SetDone(const BRTrackable& trackable, const BRTrackableEntry& entry, int index, bool done)
{
    store(valueKey(trackable, entry, index), done);
}

// Counts the value keys only; the entry's own flag has a separate key and does not affect the
// result.
int BPCheckUtil::NumerDone(const BRTrackable& trackable, const BRTrackableEntry& entry) const
{
    int done = 0;
    for (int i = 0; i < int(entry.values.size()); ++i) {
        done += IsDone(trackable, entry, i) ? 1 : 0;
    }
    return done;
}

} // namespace lantern
