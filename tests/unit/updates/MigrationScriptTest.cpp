/*
 * Runs a two-step migration over a preference store and checks which keys exist afterwards. The
 * first step copies a tick from a misspelled weapon name to the corrected one, and the second
 * moves it from the name key to a key built on the weapon's identifier. Tests seed old keys, call
 * migrate() on the same store and read the result back, taking identifiers from the shipped table.
 */
#include "data/MigrationScript.h"

#include "platform/FileStore.h"
#include "platform/PrefStore.h"

#include <gtest/gtest.h>

using namespace lantern;

namespace {

// The shipped table's identifier for a weapon display name.
QString weaponIdOf(const QString& name)
{
    const auto table = JSONUtil::getJsonArray<WeaponMigrationEntry>(
        FileStore::readResource(QString::fromLatin1(MigrationScript::kTablePath)).value_or(QByteArray()));
    // A table that cannot be read or parsed becomes an empty list, so the lookup falls through to
    // the empty string, just as for an unknown name.
    for (const auto& entry : table.value_or(std::vector<WeaponMigrationEntry> {})) {
        if (entry.name == name) {
            return entry.weaponID;
        }
    }
    return {};
}

} // namespace

TEST(Migration, RenamedTicksAreCopiedThenMovedToTheWeaponKeys)
{
    PrefStore prefs;
    const QString steamrollerId = weaponIdOf(QStringLiteral("Steamroller"));
    ASSERT_FALSE(steamrollerId.isEmpty()) << "the shipped table maps the corrected name";
    prefs.setInt(QStringLiteral("WEAPON_Steam Roller_OWNED"), 1);
    prefs.setInt(QStringLiteral("WEAPON_Ol'Betsy_BOOKED"), 1);

    MigrationScript migration(prefs);
    migration.migrate();

    EXPECT_EQ(prefs.getInt(steamrollerId + QStringLiteral("_OWNED")), 1);
    EXPECT_FALSE(prefs.hasKey(QStringLiteral("WEAPON_Steamroller_OWNED"))) << "moved by the second step";
    EXPECT_EQ(prefs.getInt(QStringLiteral("WEAPON_Steam Roller_OWNED")), 1) << "the first step leaves the old key";
    EXPECT_FALSE(prefs.hasKey(steamrollerId + QStringLiteral("_BOOKED"))) << "an unset tick is not created";
    // "Ol'Betsy" is corrected to "Ol' Betsy" by the first step and moved by the second.
    EXPECT_EQ(prefs.getInt(weaponIdOf(QStringLiteral("Ol' Betsy")) + QStringLiteral("_BOOKED")), 1);
    EXPECT_EQ(prefs.getInt(QStringLiteral("WEAPON_Ol'Betsy_BOOKED")), 1);
    EXPECT_EQ(prefs.getInt(QStringLiteral("PK_MIG_4")), 1);
    EXPECT_EQ(prefs.getInt(QStringLiteral("PK_MIG_5")), 1);
}

TEST(Migration, RunsEachStepOncePerInstallation)
{
    PrefStore prefs;
    const QString id = weaponIdOf(QStringLiteral("Steamroller"));
    MigrationScript migration(prefs);
    migration.migrate();

    // Ticks set under the old keys after both steps ran are not picked up again.
    prefs.setInt(QStringLiteral("WEAPON_Steam Roller_BOOKED"), 1);
    // The key above would feed the first step and this one the second, so a rerun of either step
    // shows up separately below.
    prefs.setInt(QStringLiteral("WEAPON_Steamroller_OWNED"), 1);
    migration.migrate();
    EXPECT_FALSE(prefs.hasKey(QStringLiteral("WEAPON_Steamroller_BOOKED")));
    EXPECT_FALSE(prefs.hasKey(id + QStringLiteral("_OWNED")));
    EXPECT_EQ(prefs.getInt(QStringLiteral("WEAPON_Steamroller_OWNED")), 1);
}

TEST(Migration, OnlyATickOfExactlyOneIsCarried)
{
    PrefStore prefs;
    const QString id = weaponIdOf(QStringLiteral("Steamroller"));
    for (const int value : { 0, 2, -1 }) {
        // Clearing the store also drops the record of finished steps, so both run again for the
        // next value.
        prefs.deleteAll();
        prefs.setInt(QStringLiteral("WEAPON_Steam Roller_OWNED"), value);
        prefs.setInt(QStringLiteral("WEAPON_Steamroller_BOOKED"), value);
        prefs.setInt(QStringLiteral("WEAPON_Steamroller_OWNED"), 1);
        MigrationScript(prefs).migrate();
        // The fallback of 9 is none of the tried values, so a missing key cannot pass for a stored
        // 0.
        EXPECT_EQ(prefs.getInt(QStringLiteral("WEAPON_Steamroller_BOOKED"), 9), value) << value << ": not deleted";
        EXPECT_FALSE(prefs.hasKey(id + QStringLiteral("_BOOKED"))) << value << ": not copied";
        EXPECT_EQ(prefs.getInt(id + QStringLiteral("_OWNED")), 1) << value << ": a 0 never clears a set tick";
        EXPECT_EQ(prefs.getInt(QStringLiteral("WEAPON_Steam Roller_OWNED"), 9), value) << value;
    }
}
