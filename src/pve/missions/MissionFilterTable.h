#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace lantern {

/// One row of a reward test: the words that make it match (any of them, case-sensitive) and what
/// a match decides.
struct RewardRule {
    enum class Kind {
        AlwaysShown, ///< a match shows the mission
        ShownWhenOn, ///< a match shows the mission when the key is on; otherwise the next rows decide
        Decides, ///< a match shows the mission exactly when the key is on
    };
    Kind kind;
    QStringList words;
    QString key;
};

/// One row of a filter panel: a caption that starts a group (no key and no handler), or a toggle
/// with its label, its preference key and the name of its change handler.
struct FilterToggle {
    QString label;
    QString key;
    QString handler;
};

/// The preference keys of the four main zones in one filter.
struct ZoneKeys {
    QString stonewood;
    QString plankerton;
    QString cannyValley;
    QString twinePeaks;
};

/// Everything that makes one mission filter what it is: its title, its zone keys and what a zone
/// outside the four main ones gets, its toggles in panel order (after the four zone toggles,
/// which every filter has), and its reward tests as ordered rows in which the first match decides.
struct MissionFilterTable {
    /// What a zone outside the four main ones gets.
    enum class OtherZones {
        FollowStonewood, ///< the Stonewood toggle decides
        ShownWithWarning, ///< shown, with a warning in the log
    };

    QString title;
    ZoneKeys zones;
    OtherZones otherZones = OtherZones::FollowStonewood;
    std::vector<FilterToggle> toggles;
    /// The test of `isRewardOnName`.
    std::vector<RewardRule> rewardRules;
    /// The test of `isAlertOnName`; only the group filter has one.
    std::vector<RewardRule> alertRules;
};

} // namespace lantern
