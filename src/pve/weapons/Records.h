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

    /// The pickers' key: the name and the rarity's first letter, "Ol' Betsy(L)".
    [[nodiscard]] QString GetNameWithRarity() const
    {
        return name + QLatin1Char('(') + rarity.left(1) + QLatin1Char(')');
    }
    [[nodiscard]] bool isRanged() const { return weaponType == QLatin1String("Ranged"); }
    /// Integer preference keys, 1 = owned / booked into the collection book.
    [[nodiscard]] QString GetOwnedKey() const { return weaponID + QStringLiteral("_OWNED"); }
    [[nodiscard]] QString GetBookedKey() const { return weaponID + QStringLiteral("_BOOKED"); }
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

    /// Integer preference keys per rarity number (0 Common .. 5 Mythic), 1 = owned / booked.
    [[nodiscard]] QString getOwnedKey(int rarity) const
    {
        return title + QStringLiteral("_R-") + QString::number(rarity) + QStringLiteral("_OWNED");
    }
    [[nodiscard]] QString getBookedKey(int rarity) const
    {
        return title + QStringLiteral("_R-") + QString::number(rarity) + QStringLiteral("_BOOKED");
    }
};
LANTERN_JSON(TrapInformation, title, description, img, type, versions)

} // namespace lantern
