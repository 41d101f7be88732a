#pragma once

#include "platform/Json.h"

#include <QString>

namespace lantern {

/// One supporter of the roster; only `text` (the name as shown) is used.
struct EternalEntry {
    QString text;
    QString icon;
    QString color;
    QString tcolor;
};
LANTERN_JSON(EternalEntry, text, icon, color, tcolor)

/// The roster folder's version document: the newest version of each of its sets.
struct EternalVersions {
    qint32 patreon = 0;
    qint32 bl3 = 0;
};
LANTERN_JSON(EternalVersions, patreon, bl3)

/// A weapon's stable identifier and the display name its older ticks were stored under.
struct WeaponMigrationEntry {
    QString weaponID;
    QString name;
};
LANTERN_JSON(WeaponMigrationEntry, weaponID, name)

} // namespace lantern
