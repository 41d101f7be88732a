#pragma once

#include "pvp/challenges/Records.h"

#include <QString>

namespace lantern {

class PrefStore;

/// The done state of battle-pass challenges and trackable entries, one integer per thing in the
/// preference store (1 done; absent or anything else not done). Keys carry the season, so a new
/// season starts unticked while the old season's ticks stay where they are: nothing here ever
/// deletes a key.
class BPCheckUtil {
public:
    /// Prefix of the challenge keys: "BP_S_<season>_SECT_<section>_C_<index>".
    static constexpr const char* KEY = "BP_S_";
    /// Prefix of the trackable keys: "BR_G_<season>_<trackable>_<entry>[_<value index>]".
    static constexpr const char* GUIDE_KEY = "BR_G_";

    explicit BPCheckUtil(PrefStore& prefs);

    [[nodiscard]] static QString challengeKey(int season, const QString& section, int challenge);
    [[nodiscard]] static QString entryKey(const BRTrackable& trackable, const BRTrackableEntry& entry);
    [[nodiscard]] static QString valueKey(const BRTrackable& trackable, const BRTrackableEntry& entry, int index);

    [[nodiscard]] bool IsDone(int season, const QString& section, int challenge) const;
    void SetDone(int season, const QString& section, int challenge, bool done);
    /// The section's ticked and total challenges in `season`.
    [[nodiscard]] BPSectionStats GetStats(const BPSection& section, int season) const;

    [[nodiscard]] bool IsDone(const BRTrackable& trackable, const BRTrackableEntry& entry) const;
    void SetDone(const BRTrackable& trackable, const BRTrackableEntry& entry, bool done);
    [[nodiscard]] bool IsDone(const BRTrackable& trackable, const BRTrackableEntry& entry, int index) const;
    void SetDone(const BRTrackable& trackable, const BRTrackableEntry& entry, int index, bool done);
    /// How many of the entry's values are done.
    [[nodiscard]] int NumerDone(const BRTrackable& trackable, const BRTrackableEntry& entry) const;

private:
    [[nodiscard]] bool isSet(const QString& key) const;
    void store(const QString& key, bool done);

    PrefStore& m_prefs;
};

/// A done row's text: green and struck through.
[[nodiscard]] inline QString doneText(const QString& text)
{
    return QStringLiteral("<color=green><s>") + text + QStringLiteral("</s></color>");
}

} // namespace lantern
