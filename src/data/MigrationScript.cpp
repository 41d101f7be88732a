/*
 * Brings weapon ticks saved under old preference keys to the keys now in use, in two steps that
 * each leave a done marker in the preferences. The first copies ticks from replaced names to
 * corrected ones, still under name-based keys; the second reads a shipped table and moves
 * name-based ticks to keys built from weapon identifiers. Both work through carryTick, which sets
 * ticks at the target and does not clear them there. The order matters, because the second step
 * looks up ticks that the first may have written.
 */
#include "data/MigrationScript.h"

#include "platform/FileStore.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

#include <array>
#include <utility>

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("migration");

    // The name goes in unchanged, spaces and punctuation included: "Ol' Betsy" gives "WEAPON_Ol'
    // Betsy_BOOKED". A name that differs by one character is a different key.
    QString legacyBookedKey(const QString& name)
    {
        return QStringLiteral("WEAPON_") + name + QStringLiteral("_BOOKED");
    }

    QString legacyOwnedKey(const QString& name)
    {
        return QStringLiteral("WEAPON_") + name + QStringLiteral("_OWNED");
    }

    // Weapon names corrected in a later release: (old name, new name), applied in this order.
    constexpr std::array<std::pair<const char*, const char*>, 14> kRenamedWeapons = { {
        { "Ol'Betsy", "Ol' Betsy" },
        { "Semi-Auto SG", "Semi-Auto Shotgun" },
        { "Over-Under SG", "Over-Under Shotgun" },
        { "Automatic SG", "Automatic Shotgun" },
        { "L.Machine Gun", "Light Machine Gun" },
        { "Powered Laser R.", "Powered Laser Rifle" },
        { "Double-Barreled", "Double-Barreled Shotgun" },
        { "Steam Roller", "Steamroller" },
        { "Steam Roller+", "Steamroller+" },
        { "Hydraulic Sniper", "Hydraulic Sniper Rifle" },
        { "B. Assault Rifle", "Burst Assault Rifle" },
        { "Automatic Sniper", "Automatic Sniper Rifle" },
        { "Hydraulic Assault", "Hydraulic Assault Rifle" },
        { "Dagon Sniper Rifle", "Dragon Sniper Rifle" },
    } };

} // namespace

MigrationScript::MigrationScript(PrefStore& prefs)
    : m_prefs(prefs)
{
}

void MigrationScript::migrate()
{
    // An absent marker reads as 0, which means pending. The steps have separate markers, so a step
    // 5 that could not finish is tried again without repeating step 4.
    if (m_prefs.getInt(QString::fromLatin1(PK_MIG_4), 0) == 0) {
        migrate4();
    }
    if (m_prefs.getInt(QString::fromLatin1(PK_MIG_5), 0) == 0) {
        migrate5();
    }
}

void MigrationScript::migrate4()
{
    for (const auto& [oldName, newName] : kRenamedWeapons) {
        MigrateWepBooking(QString::fromUtf8(oldName), QString::fromUtf8(newName));
    }
    // Written after the loop, so a run that is cut short starts over; copying the same ticks again
    // changes nothing.
    m_prefs.setInt(QString::fromLatin1(PK_MIG_4), 1);
}

void MigrationScript::MigrateWepBooking(const QString& oldName, const QString& newName)
{
    carryTick(legacyBookedKey(oldName), legacyBookedKey(newName), false);
    carryTick(legacyOwnedKey(oldName), legacyOwnedKey(newName), false);
}

void MigrationScript::migrate5()
{
    QString error;
    const auto text = FileStore::readResource(QString::fromLatin1(kTablePath));
    const auto table = text
        ? JSONUtil::getJsonArray<WeaponMigrationEntry>(*text, &error, QString::fromLatin1(kTablePath))
        : std::nullopt;
    if (!table) {
        // The table ships with the app; without it the step has not gone through its table, so it
        // stays pending for a build that has one.
        Log::error(kCategory,
            QStringLiteral("Weapon migration table unusable: ") + (text ? error : QStringLiteral("missing")));
        return;
    }
    // A moved tick is gone from its old key, so if two entries share a name, the first one gets
    // the tick.
    for (const WeaponMigrationEntry& entry : *table) {
        if (carryTick(GetLegacyBookedKey(entry), GetBookedKey(entry), true)) {
            Log::debug(kCategory, QStringLiteral("Legacy Booked: ") + entry.name);
        }
        if (carryTick(GetLegacyOwnedKey(entry), GetOwnedKey(entry), true)) {
            Log::debug(kCategory, QStringLiteral("Legacy Owned: ") + entry.name);
        }
    }
    // Reached even when no entry had a tick to move: done means the whole table was gone through.
    m_prefs.setInt(QString::fromLatin1(PK_MIG_5), 1);
}

bool MigrationScript::carryTick(const QString& from, const QString& to, bool move)
{
    // Only a tick that is exactly 1 counts; any other value is left alone where it is.
    if (!m_prefs.isFlagSet(from)) {
        return false;
    }
    // The target is set before the source is deleted, so an interruption between them leaves the
    // tick under both keys, not under neither. With `move`, the two keys must differ, or the tick
    // would be deleted.
    m_prefs.setInt(to, 1);
    if (move) {
        m_prefs.deleteKey(from);
    }
    return true;
}

// Current keys have no "WEAPON_" prefix: an identifier "W1" gives "W1_BOOKED".
QString MigrationScript::GetBookedKey(const WeaponMigrationEntry& entry)
{
    return entry.weaponID + QStringLiteral("_BOOKED");
}

QString MigrationScript::GetOwnedKey(const WeaponMigrationEntry& entry)
{
    return entry.weaponID + QStringLiteral("_OWNED");
}

// Uses the same key builder as step 4, so that step 5 finds the ticks step 4 has copied.
QString MigrationScript::GetLegacyBookedKey(const WeaponMigrationEntry& entry)
{
    return legacyBookedKey(entry.name);
}

QString MigrationScript::GetLegacyOwnedKey(const WeaponMigrationEntry& entry)
{
    return legacyOwnedKey(entry.name);
}

} // namespace lantern
