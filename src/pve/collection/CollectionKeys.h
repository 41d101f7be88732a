#pragma once

#include <QString>

namespace lantern {

/// The preference keys of the squad ticks (survivors, defenders, lead and mythic lead
/// survivors) that the owned-squad pages write and the collection-book summary counts. A flag
/// is set when its integer is exactly 1.
class CollectionKeys {
public:
    static constexpr const char* kOwned = "_OWNED";
    static constexpr const char* kBooked = "_BOOKED";

    /// A survivor of personality `p` (0 to 7) at rarity `r` (0 to 4); survivors have no owned flag.
    [[nodiscard]] static QString survivorBooked(int personality, int rarity);
    /// A defender of kind `category` at rarity `r` (0 Common … 4 Legendary).
    [[nodiscard]] static QString defender(const QString& category, int rarity, const char* suffix);
    /// A lead survivor of job `category` at step `j` (0 Uncommon … 3 Legendary).
    [[nodiscard]] static QString lead(const QString& category, int step, const char* suffix);
    /// A mythic lead survivor, by the safe form of its name.
    [[nodiscard]] static QString mythicLead(const QString& name, const char* suffix);
};

} // namespace lantern
