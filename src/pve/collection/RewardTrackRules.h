#pragma once

#include <QString>

namespace lantern {

/// How a reward row looks from its text alone: the rarity whose colour is its background and
/// the shipped picture beside it. The two tracks test the text in different orders, so each has
/// its own pair of rules.
class RewardTrackRules {
public:
    /// No rarity: the row is drawn in the track's own purple.
    static constexpr int kPurple = -1;
    static constexpr const char* kPurpleColor = "#7F3899";

    /// The rarity number (3 Epic, 4 Legendary, …) of a collection-book row, or kPurple.
    [[nodiscard]] static int collectionBookRarity(const QString& reward);
    /// The rarity number of a login-reward row, or kPurple.
    [[nodiscard]] static int dailyRarity(const QString& reward);
    /// The shipped picture ("Images/Shared/...") of a collection-book row; empty for none.
    [[nodiscard]] static QString collectionBookIcon(const QString& reward);
    /// The shipped picture of a login-reward row; empty for none.
    [[nodiscard]] static QString dailyIcon(const QString& reward);
};

} // namespace lantern
