#pragma once

#include "data/Records.h"

#include <QString>

namespace lantern {

class PrefStore;

/// Carries the owned and booked ticks of PvE weapons from the keys of older releases to the
/// current ones, once per installation and step, so no tick is lost when names or keys change.
class MigrationScript {
public:
    static constexpr const char* PK_MIG_4 = "PK_MIG_4";
    static constexpr const char* PK_MIG_5 = "PK_MIG_5";
    /// The shipped table of weapon identifiers and the display names their ticks were kept under.
    static constexpr const char* kTablePath = "Data/Migration/weaponmigration";

    explicit MigrationScript(PrefStore& prefs);

    /// Runs every step not yet marked done, in order: names corrected by step 4 are then moved by
    /// step 5.
    void migrate();
    /// Copies the ticks of corrected weapon names to the corrected names.
    void migrate4();
    /// Moves the name-based ticks to the weapon-identifier keys.
    void migrate5();
    /// Copies the set ticks kept under `oldName` to `newName`; the old keys stay.
    void MigrateWepBooking(const QString& oldName, const QString& newName);

    [[nodiscard]] static QString GetBookedKey(const WeaponMigrationEntry& entry);
    [[nodiscard]] static QString GetOwnedKey(const WeaponMigrationEntry& entry);
    [[nodiscard]] static QString GetLegacyBookedKey(const WeaponMigrationEntry& entry);
    [[nodiscard]] static QString GetLegacyOwnedKey(const WeaponMigrationEntry& entry);

private:
    /// Sets `to` when `from` holds a set tick; with `move`, also deletes `from`. True if it did.
    bool carryTick(const QString& from, const QString& to, bool move);

    PrefStore& m_prefs;
};

} // namespace lantern
