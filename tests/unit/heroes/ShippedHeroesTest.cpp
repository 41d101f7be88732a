/*
 * Checks the hero set that ships with the app, not the small one of the other hero tests. The
 * constructor decodes the resource and puts it in the fixture's repository, and the tests then go
 * through the repository, the panels and the log. They make sure that names resolve and pictures
 * exist, and that the set still contains the unusual cases that the code has rules for.
 */
#include "images/SpriteResolver.h"
#include "platform/FileStore.h"
#include "pve/heroes/HeroSubClassInfoScript.h"
#include "unit/heroes/HeroBrowserFixture.h"

using namespace lantern;
using namespace lantern::test;

namespace {

/// The browser over the hero set the app ships.
class ShippedHeroesTest : public HeroBrowserTest {
protected:
    // If the resource is missing or does not decode, the repository keeps the data that the base
    // fixture gave it.
    ShippedHeroesTest()
    {
        const auto text = FileStore::readResource(QStringLiteral("Data/heroesv2"));
        const auto doc = text ? decodeJson<DataHolder<HeroesData>>(*text) : std::nullopt;
        if (doc) {
            // Cleared before setData, so the log holds what indexing this set reports and nothing
            // from the fixture's own set.
            log.clear();
            repo.setData(doc->singleData);
        }
    }
};

} // namespace

TEST_F(ShippedHeroesTest, TheSetIndexesCleanlyAndEveryPictureItNamesIsShipped)
{
    ASSERT_FALSE(repo.heroes().empty());
    EXPECT_FALSE(log.contains(QStringLiteral("Unable to Find Perk")))
        << log.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Repeated"))) << log.texts().join(QLatin1Char('\n')).toStdString();
    for (const auto& heroClass : repo.classes()) {
        EXPECT_FALSE(repo.GetHeroes(*heroClass).empty()) << heroClass->name.toStdString();
        for (const auto* list : { &heroClass->perks, &heroClass->abilities }) {
            for (const HeroClassPerk& p : *list) {
                // A class perk or ability may go without a picture, but one that is named must
                // exist. Heroes, perks and team perks below have no such exception.
                EXPECT_TRUE(p.img.isEmpty() || SpriteResolver::isShipped(QStringLiteral("Images/PerkIcons/") + p.img))
                    << p.img.toStdString();
            }
        }
    }
    for (const auto& h : repo.heroes()) {
        EXPECT_TRUE(SpriteResolver::isShipped(QStringLiteral("Images/Heroes/") + h->img)) << h->img.toStdString();
        EXPECT_GE(h->abilities.size(), 3u) << h->name.toStdString();
    }
    for (const auto& p : repo.perks()) {
        EXPECT_TRUE(SpriteResolver::isShipped(QStringLiteral("Images/PerkIcons/") + p->img)) << p->img.toStdString();
    }
    for (const auto& t : repo.teamPerks()) {
        EXPECT_TRUE(SpriteResolver::isShipped(QStringLiteral("Images/PerkIcons/") + t->img)) << t->img.toStdString();
    }
}

TEST_F(ShippedHeroesTest, TheSetHoldsACaseOfEveryOddRule)
{
    // A hero without a team perk.
    browser.openHeroList(repo.heroes(), QStringLiteral("All"));
    bool widened = false;
    for (const auto* row : browser.heroList()->cards().cardsOf<HeroSubClassInfoScript>()) {
        // One matching row is enough: a hero without a team perk hides that box and gives its
        // width to the perk box.
        widened |= !row->teamPerkVisible() && row->perkBoxWidth() == HeroSubClassInfoScript::kWidePerkBoxWidth;
    }
    EXPECT_TRUE(widened);

    // A perk whose linked ability has no icon.
    log.clear();
    browser.openPerkList(repo.perks(), QStringLiteral("All"), nullptr);
    EXPECT_TRUE(log.contains(QStringLiteral("Unable to find Ability Icon: ")));

    // An ability two classes list, which leads to each class's own heroes.
    const auto soldier = cls("Soldier");
    const auto constructor = cls("Constructor");
    const auto flare = repo.GetClassPerk(QStringLiteral("Lantern Flare"));
    ASSERT_TRUE(soldier && constructor && flare);
    for (const auto& heroClass : { soldier, constructor }) {
        // The ability is shared, so the class argument has to narrow the result. Otherwise a
        // soldier's list would hold constructors as well.
        const HeroList heroes = repo.GetHeroesWithAbility(*heroClass, *flare);
        EXPECT_FALSE(heroes.empty()) << heroClass->name.toStdString();
        for (const auto& h : heroes) {
            EXPECT_EQ(h->cls, heroClass->name);
        }
    }

    // Names that differ only in case keep ticks of their own.
    const auto upper = repo.searchHeroes(QStringLiteral("hammerfall edda"));
    ASSERT_EQ(upper.size(), 2u);
    EXPECT_NE(upper[0]->name, upper[1]->name);
    // Tick keys do respect case: owning the first hero at rarity 4 must leave the second one's key
    // untouched.
    ticks.setOwned(*upper[0], 4, true);
    EXPECT_TRUE(ticks.isOwned(*upper[0], 4));
    EXPECT_FALSE(ticks.isOwned(*upper[1], 4));
}

TEST_F(ShippedHeroesTest, SearchFindsHeroesByNameOrPerkRegardlessOfCase)
{
    // "SOL" is lower-cased and matches inside "Solveig", so a hit need not start the name.
    browser.search()->SearchHeroes(QStringLiteral("SOL"));
    QStringList found = namesOf(browser.search()->matchingHeroes());
    EXPECT_TRUE(found.contains(QStringLiteral("Moonkick Solveig"))) << found.join(QLatin1Char(',')).toStdString();
    browser.search()->SearchHeroes(QStringLiteral("reaper"));
    found = namesOf(browser.search()->matchingHeroes());
    EXPECT_TRUE(found.contains(QStringLiteral("Reaper Hjalmar"))); // by name
    EXPECT_TRUE(found.contains(QStringLiteral("Swift-Wind Lykke"))); // by the perk Reapers Due
}
