/*
 * Checks the lists in which a player ticks heroes as owned or booked, one row per hero and rarity.
 * Showing a class or a missing-hero list builds rows from the repository, and a row's toggles
 * write to the preferences at once under keys made of name, rarity and kind. Rows read their ticks
 * back through those keys, so ticks follow the hero's name through new sets and even the death of
 * the process.
 */
#include "pve/heroes/MyHeroRarityScript.h"
#include "unit/heroes/HeroBrowserFixture.h"

#include <QProcess>

using namespace lantern;
using namespace lantern::test;

namespace {

class MyHeroesTest : public HeroBrowserTest {
protected:
    MyHeroesListScript& list = *browser.myHeroes();

    /// Each row as "name R<rarity>", spacers as "-".
    [[nodiscard]] QStringList rowsText() const
    {
        // A spacer is no MyHeroRarityScript, so the cast gives null and the row is written as "-".
        QStringList out;
        for (const auto& row : list.cards().rows()) {
            const auto* r = qobject_cast<MyHeroRarityScript*>(row.card);
            out << (r ? r->subClass()->name + QStringLiteral(" R") + QString::number(r->rarity())
                      : QStringLiteral("-"));
        }
        return out;
    }
    // The index counts spacers: with two rarities per hero, row 2 is Halvard's spacer and row 3 is
    // "Brann R3".
    [[nodiscard]] MyHeroRarityScript* row(int i) const { return list.cards().cardAt<MyHeroRarityScript>(i); }
};

} // namespace

TEST_F(MyHeroesTest, AClassListHasARowPerHeroAndRarityAndASpacerAfterEachHero)
{
    list.showSoldiers();
    EXPECT_TRUE(list.isOpen());
    EXPECT_EQ(list.title(), QStringLiteral("My Soldiers"));
    EXPECT_EQ(
        rowsText(), qsl({ "Halvard R3", "Halvard R4", "-", "Brann R3", "Brann R4", "-", "Ylva R3", "Ylva R4", "-" }));
    // A spacer is 20 high and a row 185, so three heroes with two rarities each give 60 + 1110 =
    // 1170.
    EXPECT_DOUBLE_EQ(list.contentHeight(), 20 * 3 + 185 * 6);
    list.showConstructors();
    EXPECT_EQ(list.title(), QStringLiteral("My Constructors"));
    EXPECT_EQ(rowsText(), qsl({ "Greta R3", "Greta R4", "-", "Oskar R3", "Oskar R4", "-" }));
}

TEST_F(MyHeroesTest, ARowShowsTheSourceBelowTheNameOnTheRarityColour)
{
    list.showSoldiers();
    EXPECT_EQ(row(0)->title(),
        QStringLiteral("Halvard\n<color=\"black\"><size=-16><font=\"Burbank Big Regular Black SDF\">Weekly Store</font>"
                       "</size></color>"));
    EXPECT_EQ(row(1)->color(), visuals.rarityColor(4));
    // Works on a copy, so clearing the source does not reach the repository's hero. With no source
    // the title is the bare name, without line break or tags.
    HeroV2 h = *heroNamed("Halvard");
    h.source.clear();
    EXPECT_EQ(MyHeroRarityScript::titleFor(h), QStringLiteral("Halvard"));
}

TEST_F(MyHeroesTest, TogglesStoreOneOrZeroUnderTheHerosKeysAtOnce)
{
    list.showSoldiers();
    MyHeroRarityScript& halvard4 = *row(1);
    halvard4.ownedToggled(true);
    halvard4.bookedToggled(true);
    EXPECT_EQ(prefs->getInt(QStringLiteral("Halvard_R-4_OWNED")), 1);
    EXPECT_EQ(prefs->getInt(QStringLiteral("Halvard_R-4_BOOKED")), 1);
    EXPECT_TRUE(halvard4.owned());
    EXPECT_TRUE(halvard4.booked());
    EXPECT_FALSE(row(0)->owned()) << "another rarity has its own key";

    halvard4.ownedToggled(false);
    EXPECT_TRUE(prefs->hasKey(QStringLiteral("Halvard_R-4_OWNED"))) << "off is stored as 0, not removed";
    // The default of 7 tells a stored 0 from a missing key, which would come back as 7.
    EXPECT_EQ(prefs->getInt(QStringLiteral("Halvard_R-4_OWNED"), 7), 0);
    EXPECT_FALSE(halvard4.owned());
}

TEST_F(MyHeroesTest, AUniqueHeroHasNoBookedToggle)
{
    HeroesData d = smallHeroSet();
    // The first hero is Halvard, who fills rows 0 and 1. Row 3 belongs to Brann, who is not unique
    // and keeps the toggle.
    d.heroes[0].unique = true;
    repo.setData(d);
    list.showSoldiers();
    EXPECT_FALSE(row(0)->bookedVisible());
    EXPECT_TRUE(row(3)->bookedVisible());
}

TEST_F(MyHeroesTest, MissingHeroListsLeaveOutBookedEntriesAndKeepToTheirRarity)
{
    const HeroList soldiers = repo.GetHeroes(*cls("Soldier"));
    // Set through the tick store before any list is built, so the lists have to read the ticks
    // while they choose their rows.
    ticks.setBooked(*heroNamed("Brann"), 3, true);
    ticks.setBooked(*heroNamed("Ylva"), 3, true);
    ticks.setBooked(*heroNamed("Ylva"), 4, true);
    struct Case {
        int filter;
        QStringList rows;
    };
    // A filter of -1 takes all rarities. Brann then loses only R3 and Ylva loses both rows, yet
    // each hero's spacer stays, so a rarity nobody has, such as 5, still gives three spacers.
    const Case cases[] = {
        { 3, qsl({ "Halvard R3", "-", "-", "-" }) },
        { 4, qsl({ "Halvard R4", "-", "Brann R4", "-", "-" }) },
        { -1, qsl({ "Halvard R3", "Halvard R4", "-", "Brann R4", "-", "-" }) }, // Ylva is booked everywhere
        { 5, qsl({ "-", "-", "-" }) },
    };
    for (const Case& c : cases) {
        list.initWithSubList(soldiers, QStringLiteral("Missing Rare Soldiers"), c.filter);
        EXPECT_EQ(rowsText(), c.rows) << c.filter;
        // The three spacers are always there, and the other rows are 185 high: the -1 case has six
        // entries, so 60 + 3 * 185 = 615.
        EXPECT_DOUBLE_EQ(list.contentHeight(), 20 * 3 + 185 * (c.rows.size() - 3)) << c.filter;
    }
    EXPECT_EQ(list.title(), QStringLiteral("Missing Rare Soldiers"));
    EXPECT_TRUE(list.isOpen());
}

TEST_F(MyHeroesTest, AnEmptyMissingListOnlySaysNothingToShow)
{
    // A soldier list is shown and closed first, so the checks can tell that an empty list leaves
    // the title, the nine cards and the closed state alone.
    list.showSoldiers();
    list.panel()->close();
    list.initWithSubList({}, QStringLiteral("Missing Epic Ninjas"), 3);
    EXPECT_EQ(device.toasts, qsl({ "Nothing to show" }));
    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(list.title(), QStringLiteral("My Soldiers"));
    EXPECT_EQ(list.cards().count(), 9);
}

TEST_F(MyHeroesTest, AClassMissingFromTheDataOpensNothing)
{
    HeroesData d = smallHeroSet();
    // The first class in the small set is Soldier, as the log line checked below confirms.
    d.classes.erase(d.classes.begin());
    repo.setData(d);
    list.init();
    list.showSoldiers();
    EXPECT_FALSE(list.isOpen());
    EXPECT_TRUE(log.contains(QStringLiteral("No hero class named Soldier")));
}

TEST_F(MyHeroesTest, TicksOutliveANewerSetThatChangesRenamesOrDropsHeroes)
{
    list.showSoldiers();
    row(1)->ownedToggled(true); // Halvard R4
    row(3)->bookedToggled(true); // Brann R3

    HeroesData next = smallHeroSet();
    next.heroes[0].source = QStringLiteral("Event Store");
    // Dropping R3 moves Halvard's R4 from row 1 to row 0. The tick must move with it, because its
    // key names the rarity and not the row.
    next.heroes[0].rarities = { 4, 5 };
    next.heroes[1].name = QStringLiteral("Brann the Bold");
    repo.setData(next);
    list.init();
    list.showSoldiers();
    EXPECT_EQ(rowsText().mid(0, 2), qsl({ "Halvard R4", "Halvard R5" }));
    EXPECT_TRUE(row(0)->owned()) << "a changed hero keeps its ticks";
    EXPECT_FALSE(row(3)->booked()) << "the renamed hero starts afresh";
    EXPECT_EQ(prefs->getInt(QStringLiteral("Brann_R-3_BOOKED")), 1) << "the old name's tick is kept";
}

TEST_F(MyHeroesTest, ATickSurvivesTheAppBeingKilledRightAfterIt)
{
    const QString path = dir.filePath(QStringLiteral("ticks.sqlite"));
    QProcess child;
    child.start(QStringLiteral(HERO_TICK_WRITER), { path, QStringLiteral("Sergeant Ylva"), QStringLiteral("4") });
    ASSERT_TRUE(child.waitForStarted(10000));
    // The child reports "ticked" once it has stored its ticks, so the kill cannot come before the
    // writes that are being tested.
    ASSERT_TRUE(child.waitForReadyRead(10000));
    EXPECT_EQ(child.readAllStandardOutput().trimmed(), QByteArray("ticked"));
    // Killing gives the child no chance to flush or close anything. What the new store reads below
    // must already have been on disk.
    child.kill();
    // Waits for the child to be gone before the same database is opened here.
    child.waitForFinished(10000);

    PrefStore store(path);
    EXPECT_EQ(store.getInt(QStringLiteral("Sergeant Ylva_R-4_OWNED")), 1);
    EXPECT_EQ(store.getInt(QStringLiteral("Sergeant Ylva_R-4_BOOKED")), 1);
}
