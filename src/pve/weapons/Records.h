#pragma once

#include "platform/Json.h"

#include <QString>
#include <vector>

namespace lantern {

/// A crafting ingredient of a weapon or a trap: a resource name and how many.
struct Ingredient {
    QString name;
    qint32 quantity = 0;
};
LANTERN_JSON(Ingredient, name, quantity)

/// One named numeric stat of a weapon ("DmgPB", "FiringRate", ...).
struct StatRowData {
    QString stat;
    double value = 0;
};
LANTERN_JSON(StatRowData, stat, value)

/// A PvE weapon; `weaponID` is the stable stem of its owned and booked keys.
struct STWWeapon {
    QString weaponID;
    QString name;
    QString rarity;
    QString description;
    QString ammoType;
    QString weaponCategory;
    QString weaponType;
    bool unique = false;
    QString cbSection;
    QString cbPage;
    std::vector<Ingredient> recipe;
    std::vector<StatRowData> stats;
};
LANTERN_JSON(STWWeapon, weaponID, name, rarity, description, ammoType, weaponCategory, weaponType, unique, cbSection,
    cbPage, recipe, stats)

/// A trap at one rarity.
struct TrapVersion {
    QString rarity;
    qint32 damage = 0;
    qint32 delay = 0;
    double reload = 0;
    double stun = 0;
    qint32 critchance = 0;
    double critdamage = 0;
    qint32 knockback = 0;
    qint32 durability = 0;
    qint32 impact = 0;
    std::vector<Ingredient> ingredients;
};
LANTERN_JSON(TrapVersion, rarity, damage, delay, reload, stun, critchance, critdamage, knockback, durability, impact,
    ingredients)

/// A trap with one version per rarity it exists in; `title` is the stem of its keys.
struct TrapInformation {
    QString title;
    QString description;
    QString img;
    QString type;
    std::vector<TrapVersion> versions;
};
LANTERN_JSON(TrapInformation, title, description, img, type, versions)

} // namespace lantern
