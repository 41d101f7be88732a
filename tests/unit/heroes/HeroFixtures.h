/*
 * Builds hero data sets in memory and reduces query results to plain name lists that tests can
 * compare. The builders derive descriptions and icon names from a record's name by fixed prefixes
 * and suffixes, so an expected value can be worked out from the name. smallHeroSet combines them
 * into one HeroesData whose records refer to each other by name only, so a class, perk or ability
 * string in a hero has to match its record letter for letter.
 */
#pragma once

#include "pve/heroes/Records.h"

#include <QStringList>
#include <optional>

namespace lantern::test {

/// The names of records, in order.
template <class List> QStringList namesOf(const List& list)
{
    // Elements are read with ->, so the list has to hold non-null record pointers; an empty list
    // gives an empty result.
    QStringList out;
    for (const auto& record : list) {
        out << record->name;
    }
    return out;
}

inline QStringList qsl(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names) {
        out << QString::fromUtf8(n);
    }
    return out;
}

/// Small builders for hero data sets written inline in tests.
inline HeroPerkV2 heroPerk(
    const QString& name, const QString& linkedAbility = {}, const std::optional<QString>& img = std::nullopt)
{
    HeroPerkV2 p;
    p.name = name;
    // Without img the icon follows the name, as in "perk-Grenadier"; a given value is kept even
    // when it is an empty string.
    p.img = img.value_or(QStringLiteral("perk-") + name);
    p.standardDesc = name + QStringLiteral(" standard");
    p.commanderDesc = name + QStringLiteral(" commander");
    p.linkedAbility = linkedAbility;
    return p;
}

// Leaving img out and passing QString() differ: the first gives "ability-Veil", the second a
// record whose icon is empty. The values are positional and must follow the field order of
// HeroClassPerk.
inline HeroClassPerk classPerk(const QString& name, const std::optional<QString>& img = std::nullopt)
{
    return { name, name + QStringLiteral(" does things."), QStringLiteral("30"), QStringLiteral("12 s"),
        img.value_or(QStringLiteral("ability-") + name) };
}

inline HeroClassV2 heroClass(
    const QString& name, std::vector<HeroClassPerk> perks, std::vector<HeroClassPerk> abilities)
{
    return { name, name + QStringLiteral(" description"), std::move(perks), std::move(abilities) };
}

// An empty teamPerk makes a hero without one.
inline HeroV2 hero(const QString& name, const QString& cls, const QString& perk, const QString& teamPerk = {},
    const QStringList& abilities = {}, std::vector<qint32> rarities = { 3, 4 })
{
    HeroV2 h;
    h.name = name;
    h.img = QStringLiteral("hero-") + name;
    h.cls = cls;
    h.source = QStringLiteral("Weekly Store");
    h.perk = perk;
    h.teamPerk = teamPerk;
    h.rarities = std::move(rarities);
    h.abilities = { abilities.begin(), abilities.end() };
    return h;
}

inline TeamPerk teamPerk(const QString& name, const QString& desc = QStringLiteral("Team effect."),
    const QString& source = QStringLiteral("Quest"), const QString& linkedAbility = {})
{
    return { name, QStringLiteral("team-") + name, desc, source, linkedAbility };
}

/// Two classes sharing one ability, heroes with and without team perks, a perk shared by two
/// heroes of one class and by a hero of the other class, and a perk linked to an ability with no
/// icon.
inline HeroesData smallHeroSet()
{
    HeroesData d;
    // Close Quarters is the one perk without a linked ability, and no hero below brings Bootquake
    // or Quiet Hands.
    d.perks = { heroPerk(QStringLiteral("Grenadier"), QStringLiteral("Frag")),
        heroPerk(QStringLiteral("Bootquake"), QStringLiteral("Stomp")), heroPerk(QStringLiteral("Close Quarters")),
        heroPerk(QStringLiteral("Lantern Chain"), QStringLiteral("Flare")),
        heroPerk(QStringLiteral("Quiet Hands"), QStringLiteral("Veil")) };
    // Both Flare entries come from the same call and so have equal fields. No perk links to Cry,
    // and Veil gets an empty icon.
    d.classes = {
        heroClass(QStringLiteral("Soldier"), { classPerk(QStringLiteral("Steady Hands")) },
            { classPerk(QStringLiteral("Frag")), classPerk(QStringLiteral("Stomp")), classPerk(QStringLiteral("Flare")),
                classPerk(QStringLiteral("Cry")) }),
        heroClass(QStringLiteral("Constructor"), { classPerk(QStringLiteral("Builder")) },
            { classPerk(QStringLiteral("Flare")), classPerk(QStringLiteral("Pylon")),
                classPerk(QStringLiteral("Veil"), QString()) }),
    };
    // Tests expect results in this order, so moving or inserting a hero changes their expected
    // lists.
    d.heroes = {
        hero(QStringLiteral("Halvard"), QStringLiteral("Soldier"), QStringLiteral("Grenadier"), {},
            { QStringLiteral("Frag"), QStringLiteral("Stomp"), QStringLiteral("Cry") }),
        hero(QStringLiteral("Brann"), QStringLiteral("Soldier"), QStringLiteral("Close Quarters"),
            QStringLiteral("Lanternbearers"),
            { QStringLiteral("Flare"), QStringLiteral("Frag"), QStringLiteral("Cry") }),
        hero(QStringLiteral("Ylva"), QStringLiteral("Soldier"), QStringLiteral("Grenadier"),
            QStringLiteral("Night Watch"),
            { QStringLiteral("Stomp"), QStringLiteral("Flare"), QStringLiteral("Frag") }),
        hero(QStringLiteral("Greta"), QStringLiteral("Constructor"), QStringLiteral("Grenadier"),
            QStringLiteral("Lanternbearers"),
            { QStringLiteral("Flare"), QStringLiteral("Pylon"), QStringLiteral("Veil") }),
        hero(QStringLiteral("Oskar"), QStringLiteral("Constructor"), QStringLiteral("Lantern Chain"), {},
            { QStringLiteral("Pylon"), QStringLiteral("Flare"), QStringLiteral("Veil") }),
    };
    d.teamPerks = { teamPerk(QStringLiteral("Lanternbearers")), teamPerk(QStringLiteral("Night Watch")) };
    return d;
}

} // namespace lantern::test
