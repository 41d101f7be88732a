/*
 * Drives the hero and perk search over the fixture's small hero set and checks what the player
 * would see. A search call normalises the text, stores the matches of its kind, then sets the
 * message and that kind's button; a show call later opens a panel from the stored matches. Both
 * kinds share one message but keep their own matches and button, so a show call depends on the
 * last long enough search of its kind. Picking an auto-completed name feeds the same path.
 */
#include "pve/heroes/HeroSubClassInfoScript.h"
#include "unit/heroes/HeroBrowserFixture.h"

using namespace lantern;
using namespace lantern::test;

namespace {

class HeroSearchTest : public HeroBrowserTest {
protected:
    // The browser belongs to the base fixture, so it is already constructed when this reference
    // binds to its search panel.
    HeroPerkSearchScript& search = *browser.search();
};

} // namespace

TEST_F(HeroSearchTest, QueriesAreLowerCasedAndTrimmedAndNeedTwoCharacters)
{
    struct Case {
        bool heroes;
        const char* text;
        const char* message;
        bool button;
        QStringList found;
    };
    // The rows run in order on one search object, so matches carry over between them. For example
    // " q " trims to one character and leaves the "Lantern Chain" match of the row before it in
    // place.
    const Case cases[] = {
        { true, " A ", "Search for at least 2 characters.", false, {} },
        { true, "g", "Search for at least 2 characters.", false, {} },
        { true, "gr", "Found 3 matches, tap to view.", true, qsl({ "Halvard", "Ylva", "Greta" }) },
        { true, "GRETA", "Found 1 matches, tap to view.", true, qsl({ "Greta" }) },
        { true, "\t  yLvA \n", "Found 1 matches, tap to view.", true, qsl({ "Ylva" }) },
        { true, "Close Q", "Found 1 matches, tap to view.", true, qsl({ "Brann" }) }, // by perk
        { true, "zz", "No results", false, {} },
        { false, "COMMANDER", "Found 5 matches, tap to view.", true,
            qsl({ "Grenadier", "Bootquake", "Close Quarters", "Lantern Chain", "Quiet Hands" }) },
        { false, "chain st", "Found 1 matches, tap to view.", true, qsl({ "Lantern Chain" }) },
        { false, " q ", "Search for at least 2 characters.", false, {} },
        { false, "greta", "No results", false, {} }, // perks match by their own texts only
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        if (c.heroes) {
            search.SearchHeroes(text);
            EXPECT_EQ(search.heroesButtonVisible(), c.button) << c.text;
        } else {
            search.SearchPerks(text);
            EXPECT_EQ(search.perksButtonVisible(), c.button) << c.text;
        }
        EXPECT_EQ(search.resultText(), QString::fromUtf8(c.message)) << c.text;
        // A text that is too short stores no matches, so the empty list in its row says nothing
        // about what is held and is not compared.
        if (c.button || QString::fromUtf8(c.message) == QLatin1String("No results")) {
            EXPECT_EQ(c.heroes ? namesOf(search.matchingHeroes()) : namesOf(search.matchingPerks()), c.found) << c.text;
        }
    }
}

TEST_F(HeroSearchTest, ATooShortTextKeepsTheLastResultsButHidesTheButton)
{
    search.SearchHeroes(QStringLiteral("gr"));
    search.SearchPerks(QStringLiteral("grenadier"));
    // This trims to one character, so the hero button goes while the three matches for "gr" stay.
    search.SearchHeroes(QStringLiteral(" a "));
    EXPECT_FALSE(search.heroesButtonVisible());
    EXPECT_TRUE(search.perksButtonVisible()) << "each search has its own button";
    EXPECT_EQ(namesOf(search.matchingHeroes()), qsl({ "Halvard", "Ylva", "Greta" }));
}

// ShowHeroes picks the panel by the number of stored matches: one for "greta" opens the detail,
// three for "gr" open the list, none for "zz" opens nothing.
TEST_F(HeroSearchTest, ShowingHeroesOpensOneDetailSeveralAsAListAndNoneNothing)
{
    search.SearchHeroes(QStringLiteral("greta"));
    search.ShowHeroes();
    EXPECT_EQ(openPanels(), qsl({ "HeroDetail" }));
    EXPECT_EQ(browser.heroDetail()->hero()->name, QStringLiteral("Greta"));

    // The detail must be closed first, or it would still be reported next to the list.
    closeAll();
    search.SearchHeroes(QStringLiteral("gr"));
    search.ShowHeroes();
    EXPECT_EQ(openPanels(), qsl({ "HeroList" }));
    EXPECT_EQ(browser.heroList()->title(), QStringLiteral("Heroes Search"));
    EXPECT_EQ(browser.heroList()->cards().count(), 3);

    closeAll();
    search.SearchHeroes(QStringLiteral("zz"));
    search.ShowHeroes();
    EXPECT_TRUE(openPanels().isEmpty());
}

TEST_F(HeroSearchTest, FoundPerksOpenAsAListWhoseCardsReachHeroesOfEveryClass)
{
    search.ShowPerks();
    EXPECT_TRUE(openPanels().isEmpty()) << "nothing found yet";
    search.SearchPerks(QStringLiteral("grenadier"));
    search.ShowPerks();
    EXPECT_EQ(browser.perkList()->title(), QStringLiteral("Perks Search"));
    ASSERT_EQ(browser.perkList()->cards().count(), 1);
    // The click leads from the perk list to the hero list, whose title is built from the perk's
    // name.
    browser.perkList()->cards().cardAt<AbilityInfoScript>(0)->clicked();
    EXPECT_EQ(browser.heroList()->title(), QStringLiteral("Grenadier Heroes"));
    EXPECT_EQ(browser.heroList()->cards().count(), 3);
}

TEST_F(HeroSearchTest, PickingAnAutoCompletedNameSearchesForIt)
{
    search.perkComplete()->OnInputValueChanged(QStringLiteral("lan"));
    EXPECT_EQ(search.perkComplete()->resultTexts(), qsl({ "Lantern Chain" }));
    search.perkComplete()->ItemSelected(QStringLiteral("Lantern Chain"));
    EXPECT_EQ(namesOf(search.matchingPerks()), qsl({ "Lantern Chain" }));
    EXPECT_TRUE(search.perksButtonVisible());

    HeroesData d = smallHeroSet();
    d.heroes.push_back(hero(QStringLiteral("Sigrun"), QStringLiteral("Soldier"), QStringLiteral("Grenadier")));
    // Replacing the data is enough to make the new name a candidate; the search itself is not
    // told.
    repo.setData(d);
    search.heroComplete()->OnInputValueChanged(QStringLiteral("sig"));
    EXPECT_EQ(search.heroComplete()->resultTexts(), qsl({ "Sigrun" })) << "a new set refreshes the candidates";
    search.heroComplete()->ItemSelected(QStringLiteral("Sigrun"));
    EXPECT_EQ(namesOf(search.matchingHeroes()), qsl({ "Sigrun" }));
}
