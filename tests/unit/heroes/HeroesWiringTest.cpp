// The heroes as the app wires them: the shipped set reaches the repository through the data
// store, each menu entry and each panel name opens its panel, and a newer set that the update
// pipeline writes replaces the data without touching the player's ticks.
#include "app/MainMenuScript.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "data/DataControlScript.h"
#include "platform/FileStore.h"
#include "platform/Json.h"
#include "pve/heroes/HeroBrowser.h"
#include "pve/heroes/HeroRepo.h"
#include "pve/heroes/MyHeroRarityScript.h"
#include "root/Wiring.h"
#include "support/TestEnv.h"

#include <nlohmann/json.hpp>

using namespace lantern;
using lantern::test::LanternTest;

namespace {

// Builds the app through wireAll instead of the small hero fixture, so the tests pass through the
// data store, the menu and the panel registry.
class HeroesWiringTest : public LanternTest {
protected:
    // The wiring has to exist before the main screen starts, because that start triggers the load
    // that fills the repository.
    HeroesWiringTest()
        : wired(wireAll(makeApp()))
    {
        app->shell().mainScreenStarted(); // shows the stored mode, PvE, which loads its sets
    }

    [[nodiscard]] HeroRepo& repo() const { return wired.heroes.repo; }
    [[nodiscard]] HeroBrowser& browser() const { return wired.heroes.browser; }
    // Gives nullptr for a name the registry does not hold. The tests use the entry to reach the
    // controller behind a panel.
    [[nodiscard]] const PanelRegistry::Entry* entry(const QString& name) const
    {
        for (const auto& e : app->shell().registry().entries()) {
            if (e.name == name) {
                return &e;
            }
        }
        return nullptr;
    }
    // Lists names in registry order. Comparing the result with a single name therefore also proves
    // that no other panel is open.
    [[nodiscard]] QStringList openPanels() const
    {
        QStringList out;
        for (const auto& e : app->shell().registry().entries()) {
            if (e.panel->isOpen()) {
                out << e.name;
            }
        }
        return out;
    }
    void closeAll() const
    {
        for (const auto& e : app->shell().registry().entries()) {
            e.panel->close();
        }
    }
    // Spacers take an index too, so i is a position in the list and not a count of heroes or
    // rarities.
    [[nodiscard]] MyHeroRarityScript* ownedRow(int i) const
    {
        return browser().myHeroes()->cards().cardAt<MyHeroRarityScript>(i);
    }

    Wired wired;
};

} // namespace

TEST_F(HeroesWiringTest, ThePvELoadHandsTheShippedSetToTheRegisteredRepository)
{
    // Both static accessors must give the very repository that the wiring built, or code that goes
    // through them would see other data than the panels.
    EXPECT_EQ(HeroRepo::GetInstance(), &repo());
    EXPECT_EQ(HeroRepo::GI(), &repo());
    EXPECT_EQ(repo().heroes().size(), size_t(42));
    EXPECT_EQ(repo().classes().size(), size_t(4));
    EXPECT_NE(wired.heroes.myHeroes.soldier(), nullptr) << "the owned-hero lists found their classes";
    EXPECT_NE(wired.heroes.myHeroes.ninja(), nullptr);
}

TEST_F(HeroesWiringTest, EachMenuEntryOpensItsPanelUnderItsTitle)
{
    struct Case {
        const char* entry;
        const char* panel;
        const char* title;
    };
    // Four entries share the myHeroes panel, so the title is what tells which class list was
    // shown.
    const Case cases[] = {
        { "heroes", "classList", "Heroes" },
        { "teamPerks", "perkList", "Team Perks" },
        { "mySoldiers", "myHeroes", "My Soldiers" },
        { "myConstructors", "myHeroes", "My Constructors" },
        { "myOutlanders", "myHeroes", "My Outlanders" },
        { "myNinjas", "myHeroes", "My Ninjas" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Without this the panel of the previous row would still be listed as open.
        closeAll();
        ASSERT_TRUE(app->shell().mainMenu().pveEntries()->activateKey(QString::fromLatin1(c.entry)));
        EXPECT_EQ(openPanels(), QStringList { QString::fromLatin1(c.panel) });
        // The cast gives null when the controller is no HeroPanelScript, and the assert below then
        // ends the test before the pointer is used.
        const auto* panel = qobject_cast<HeroPanelScript*>(entry(QString::fromLatin1(c.panel))->controller);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->title(), QString::fromLatin1(c.title));
        EXPECT_GT(panel->cards().count(), 0);
    }
}

TEST_F(HeroesWiringTest, PanelsThatOpenFromAChoiceOpenByNameOnTheFirstOfTheSet)
{
    struct Case {
        const char* panel;
        const char* title;
        int cards;
    };
    // A count of -1 means that the list only has to hold some cards. No class or hero was chosen
    // beforehand, so the titles show that the first class, Soldier, and the first hero were taken.
    const Case cases[] = {
        { "classPerkList", "Soldier Class Perks", -1 },
        { "heroList", "Soldier Heroes", 10 },
        { "heroDetail", "Vanguard Halvard", -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        closeAll();
        ASSERT_TRUE(app->shell().registry().openByName(QString::fromLatin1(c.panel)));
        EXPECT_EQ(openPanels(), QStringList { QString::fromLatin1(c.panel) });
        const auto* panel = qobject_cast<HeroPanelScript*>(entry(QString::fromLatin1(c.panel))->controller);
        EXPECT_EQ(panel->title(), QString::fromLatin1(c.title));
        if (c.cards >= 0) {
            EXPECT_EQ(panel->cards().count(), c.cards);
        } else {
            EXPECT_GT(panel->cards().count(), 0);
        }
    }
}

TEST_F(HeroesWiringTest, ANewerDownloadedSetReplacesTheDataAndKeepsEveryTick)
{
    browser().myHeroes()->showSoldiers();
    // Each tick is stored under a key of hero name, rarity and kind, such as "Lightkeeper
    // Brann_R-3_BOOKED", which is what the checks below read back.
    ownedRow(0)->ownedToggled(true); // Vanguard Halvard, Uncommon
    ownedRow(6)->bookedToggled(true); // Lightkeeper Brann, Rare
    ASSERT_EQ(ownedRow(0)->name(), QStringLiteral("Vanguard Halvard"));
    ASSERT_EQ(ownedRow(6)->name(), QStringLiteral("Lightkeeper Brann"));

    // The server's newer set renames the first soldier and drops the second.
    HeroesData next = repo().GetData();
    // The edits go to a copy, so the repository keeps its 42 heroes until the update is applied.
    next.heroes[0].name = QStringLiteral("Vanguard Halvard the Elder");
    next.heroes.erase(next.heroes.begin() + 1);
    const nlohmann::json doc { { "version", 11 }, { "singleData", next } };
    // The file has to be in place before UpdateData is called with its name. It pairs the version,
    // reported by getFileVersion afterwards, with the set itself.
    ASSERT_TRUE(files->write(QStringLiteral("data/heroesv2"), QByteArray::fromStdString(doc.dump())));
    wired.core.data.UpdateData(QStringLiteral("heroesv2"));

    EXPECT_EQ(wired.core.data.getFileVersion(QStringLiteral("heroesv2")), 11);
    EXPECT_EQ(repo().heroes().size(), size_t(41));
    EXPECT_EQ(repo().heroes().front()->name, QStringLiteral("Vanguard Halvard the Elder"));
    // Read straight from the preferences, because no row carries the old name any more.
    EXPECT_EQ(prefs->getInt(QStringLiteral("Vanguard Halvard_R-1_OWNED")), 1);
    EXPECT_EQ(prefs->getInt(QStringLiteral("Lightkeeper Brann_R-3_BOOKED")), 1);

    // Showing the list again builds its rows from the new set. Row 0 then looks for a key with the
    // longer name and finds no tick.
    browser().myHeroes()->showSoldiers();
    EXPECT_EQ(ownedRow(0)->name(), QStringLiteral("Vanguard Halvard the Elder"));
    EXPECT_FALSE(ownedRow(0)->owned()) << "a renamed hero's ticks live under its new name";
}
