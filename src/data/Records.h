#pragma once

#include "platform/Json.h"

#include <QString>
#include <map>
#include <vector>

namespace lantern {

/// A titled entry of the information, tips and monster lists; `text` may hold rich-text tags.
struct TitledText {
    QString title;
    QString text;
};
LANTERN_JSON(TitledText, title, text)

/// The titled texts of one list per language code ("EN", "FR", "DE", "ES", "PT-BR").
using LangTexts = std::map<QString, std::vector<TitledText>>;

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
