/*
 * Gives the weapon and trap tests predictable answers and sample data. The picture source and the
 * palette work out each answer from the argument alone, so a test can tell from a page's output
 * exactly what the page asked for. Sample weapons are either built by hand or decoded from the
 * shipped data sets. A data set that is missing or cannot be decoded is recorded as a test
 * failure, and the caller goes on with an empty result.
 */
#pragma once

#include "platform/FileStore.h"
#include "platform/Json.h"
#include "pve/weapons/GearPictures.h"
#include "pve/weapons/RarityPalette.h"
#include "pve/weapons/Records.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

// Failures print texts as texts, not as their bytes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace lantern::test {

/// Pictures that say what was asked for: "<kind>:<name>"; monsters are 300 × 200.
class NamedPictures final : public GearPictures {
public:
    [[nodiscard]] QString resource(const QString& name) const override { return QStringLiteral("res:") + name; }
    [[nodiscard]] QString ammo(const QString& t) const override { return QStringLiteral("ammo:") + t; }
    [[nodiscard]] QString itemType(const QString& c) const override { return QStringLiteral("type:") + c; }
    [[nodiscard]] QString trapIcon(const QString& img) const override { return QStringLiteral("trap:") + img; }
    [[nodiscard]] PictureRef monsterIcon(const QString& name) const override
    {
        // The size feeds layout checks: the monster page is expected to make a 310 × 210 frame
        // from it.
        return { QStringLiteral("monster:") + name, QSize(300, 200) };
    }
};

/// A fixed palette: rarity r is the grey (r, r, r), the names as the app-wide table has them.
class GreyPalette final : public RarityPalette {
public:
    static inline const QStringList kNames { QStringLiteral("Common"), QStringLiteral("Uncommon"),
        QStringLiteral("Rare"), QStringLiteral("Epic"), QStringLiteral("Legendary"), QStringLiteral("Mythic") };

    [[nodiscard]] QColor colorFor(const QString& name) const override { return colorFor(intFor(name)); }
    [[nodiscard]] QColor colorFor(int r) const override
    {
        // A name outside the table becomes -1 in intFor and ends up magenta here, which cannot
        // equal the grey of any rarity.
        return r >= 0 && r < 6 ? QColor(r, r, r) : QColor(Qt::magenta);
    }
    [[nodiscard]] int intFor(const QString& name) const override { return int(kNames.indexOf(name)); }
    // Out of range falls back to Common, so unlike the colour, the name does not reveal an unknown
    // rarity.
    [[nodiscard]] QString nameFor(int r) const override { return r >= 0 && r < 6 ? kNames[r] : kNames[0]; }
};

/// A weapon with the given stats.
inline STWWeapon weapon(const QString& name, const QString& rarity, std::vector<std::pair<const char*, double>> stats,
    const QString& category = QStringLiteral("Assault Rifles"), bool ranged = true)
{
    STWWeapon w;
    // The tick keys checked in the tests start with this ID: "Old Faithful" becomes
    // wid_old_faithful.
    w.weaponID = QStringLiteral("wid_") + name.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    w.name = name;
    w.rarity = rarity;
    w.weaponCategory = category;
    w.weaponType = ranged ? QStringLiteral("Ranged") : QStringLiteral("Melee");
    w.cbPage = category;
    w.cbSection = QStringLiteral("Section");
    for (const auto& [stat, value] : stats) {
        w.stats.push_back({ QString::fromLatin1(stat), value });
    }
    return w;
}

/// A shipped list data set, decoded.
template <class T> std::vector<T> shippedList(const QString& name)
{
    const auto text = FileStore::readResource(QStringLiteral("Data/") + name);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that has a result.
    EXPECT_TRUE(text.has_value()) << name.toStdString();
    const auto doc = decodeJson<DataHolder<T>>(text.value_or(QByteArray("{}")));
    EXPECT_TRUE(doc.has_value()) << name.toStdString();
    return doc ? doc->data : std::vector<T> {};
}

/// The shipped weapon of that name.
inline STWWeapon shippedWeapon(const QString& name)
{
    for (const STWWeapon& w : shippedList<STWWeapon>(QStringLiteral("stw_weapons"))) {
        if (w.name == name) {
            return w;
        }
    }
    // Marks the test as failed but still returns an empty weapon, so the caller runs on.
    ADD_FAILURE() << "no shipped weapon " << name.toStdString();
    return {};
}

} // namespace lantern::test
