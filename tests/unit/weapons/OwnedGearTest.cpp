/*
 * Checks the lists in which a player ticks weapons and traps as owned or booked. The ticks live in
 * the preference store, one key for each tick, and the lists share that store, so a tick set in
 * one list can be read by another. The tests hand data to a list with initList and then call
 * loadAndShow, since new data reaches the screen only at the next opening. The lists opened
 * through initWithSubList show what they are given at once, or a toast if that is empty.
 */
#include "app/Panel.h"
#include "platform/PrefStore.h"
#include "pve/weapons/MyTrapScript.h"
#include "pve/weapons/MyTrapsListScript.h"
#include "pve/weapons/MyWeaponsListScript.h"
#include "pve/weapons/MyWeaponsMiniListScript.h"
#include "pve/weapons/WeaponBookScript.h"
#include "pve/weapons/WeaponGroupScript.h"
#include "support/TestEnv.h"
#include "unit/weapons/GearTestSupport.h"

using namespace lantern;
using namespace lantern::test;

namespace {

// Builds a weapon whose category, section and page can differ, since grouping depends on how the
// three relate. The rarity is fixed at Rare, which the palette numbers 2.
STWWeapon bookWeapon(const char* name, const char* category, const char* section, const char* page, bool unique = false)
{
    STWWeapon w = weapon(QString::fromLatin1(name), QStringLiteral("Rare"), {}, QString::fromLatin1(category));
    w.cbSection = QString::fromLatin1(section);
    w.cbPage = QString::fromLatin1(page);
    w.unique = unique;
    return w;
}

// Titles in display order, so a comparison checks the sorting as well as the content.
QStringList groupTitles(const MyWeaponsListScript& list)
{
    QStringList out;
    for (QObject* g : list.groups()) {
        out << static_cast<WeaponGroupScript*>(g)->title();
    }
    return out;
}

// Searches the groups of the category now chosen, and returns null if the weapon is not among
// them. The row belongs to the list, so the pointer must not be used once the list has been
// rebuilt.
WeaponBookScript* rowNamed(const MyWeaponsListScript& list, const QString& name)
{
    for (QObject* g : list.groups()) {
        for (QObject* r : static_cast<WeaponGroupScript*>(g)->rows()) {
            auto* row = static_cast<WeaponBookScript*>(r);
            if (row->weaponName() == name) {
                return row;
            }
        }
    }
    return nullptr;
}

// Makes one version for each rarity given; the list is expected to turn each version into a row of
// its own.
TrapInformation ownedTrap(const char* title, const char* type, std::initializer_list<const char*> rarities)
{
    TrapInformation t;
    t.title = QString::fromLatin1(title);
    t.type = QString::fromLatin1(type);
    for (const char* r : rarities) {
        TrapVersion v;
        v.rarity = QString::fromLatin1(r);
        t.versions.push_back(v);
    }
    return t;
}

// Writes each row as title/rarity number, so "Wall Spikes/2" is the Rare row of that trap.
QStringList trapRows(const MyTrapsListScript& list)
{
    QStringList out;
    for (QObject* r : list.rows()) {
        auto* row = static_cast<MyTrapScript*>(r);
        out << row->title() + QLatin1Char('/') + QString::number(row->rarity());
    }
    return out;
}

// Holds the three lists on one preference store. The palette and the panels are declared before
// the lists that are given them, so they are built first and destroyed last.
class OwnedGearTest : public LanternTest {
protected:
    GreyPalette palette;
    Panel weaponsPanel { QStringLiteral("MyWeaponsPanel"), nullptr };
    Panel miniPanel { QStringLiteral("MyWeaponsMiniPanel"), nullptr };
    Panel trapsPanel { QStringLiteral("MyTrapsPanel"), nullptr };
    std::unique_ptr<MyWeaponsListScript> weapons
        = std::make_unique<MyWeaponsListScript>(*prefs, palette, &weaponsPanel);
    std::unique_ptr<MyWeaponsMiniListScript> mini
        = std::make_unique<MyWeaponsMiniListScript>(*prefs, palette, device, &miniPanel);
    std::unique_ptr<MyTrapsListScript> traps
        = std::make_unique<MyTrapsListScript>(*prefs, palette, device, &trapsPanel);
};

} // namespace

TEST_F(OwnedGearTest, AWeaponRowShowsItsTicksAndWritesThemAtOnce)
{
    WeaponBookScript row(*prefs, palette);
    STWWeapon w = bookWeapon("Old Faithful", "Pistols", "Revolvers", "Pistols");
    // The ticks must be in the store before init, which reads them.
    prefs->setInt(w.GetOwnedKey(), 1);
    prefs->setInt(w.GetBookedKey(), 2); // only 1 counts
    row.init(w, true);
    // With true as the second argument, the row adds the collection-book page below the name, in
    // smaller type.
    EXPECT_EQ(row.name(),
        QStringLiteral("Old Faithful\n<color=\"black\"><size=-16><font=\"Burbank Big Regular Black SDF\">Pistols"
                       "</font></size></color>"));
    EXPECT_TRUE(row.owned());
    EXPECT_FALSE(row.booked());
    EXPECT_TRUE(row.bookedVisible());
    // Rare is rarity 2.
    EXPECT_EQ(row.color(), palette.colorFor(2));

    // Replaces the stored 2 with 1, and in the next step the stored 1 with 0.
    row.bookChanged(true);
    row.ownedChanged(false);
    EXPECT_EQ(prefs->getInt(QStringLiteral("wid_old_faithful_BOOKED")), 1);
    EXPECT_EQ(prefs->getInt(QStringLiteral("wid_old_faithful_OWNED")), 0);
    EXPECT_TRUE(prefs->hasKey(QStringLiteral("wid_old_faithful_OWNED"))) << "a cleared tick is written as 0";

    // The ticks are on disk: a new store on the same file reads them.
    const PrefStore reopened(prefs->path());
    EXPECT_EQ(reopened.getInt(QStringLiteral("wid_old_faithful_BOOKED")), 1);

    // A second row on the changed weapon: being unique hides the booked tick, and the empty page
    // removes the second line of the name.
    WeaponBookScript unique(*prefs, palette);
    w.unique = true;
    w.cbPage.clear();
    unique.init(w, true);
    EXPECT_FALSE(unique.bookedVisible());
    EXPECT_EQ(unique.name(), QStringLiteral("Old Faithful")) << "no page line without a page";
}

TEST_F(OwnedGearTest, TheOwnedWeaponListGroupsACategoryByCollectionBookPage)
{
    // Zed comes first, yet Swords is expected second among the categories, which shows that the
    // picker is sorted and does not follow the data.
    weapons->initList({
        bookWeapon("Zed", "Swords", "Light", "Swords"),
        bookWeapon("Burst One", "Assault Rifles", "Burst", "Assault Rifles"),
        bookWeapon("Fest One", "Assault Rifles", "Festival Weapons", "Lantern Festival"),
        bookWeapon("Std One", "Assault Rifles", "Standard", "Assault Rifles"),
        bookWeapon("Burst Two", "Assault Rifles", "Burst", "Assault Rifles"),
        bookWeapon("Frost One", "Assault Rifles", "Frost Weapons", "Frostfall Armoury"),
        // A page named like another category counts as a category page.
        bookWeapon("Odd One", "Assault Rifles", "Crossover", "Swords"),
    });
    weapons->loadAndShow();
    EXPECT_TRUE(weaponsPanel.isOpen());
    EXPECT_EQ(weapons->categoryOptions(), (QStringList { QStringLiteral("Assault Rifles"), QStringLiteral("Swords") }));
    // Two sorted runs. Weapons on a category page are grouped by section, which gives Burst,
    // Crossover and Standard. Those on other pages are grouped under the page name and come after
    // them, so "Festival Weapons" appears as Lantern Festival.
    EXPECT_EQ(groupTitles(*weapons),
        (QStringList { QStringLiteral("Burst"), QStringLiteral("Crossover"), QStringLiteral("Standard"),
            QStringLiteral("Frostfall Armoury"), QStringLiteral("Lantern Festival") }));
    auto* burst = static_cast<WeaponGroupScript*>(weapons->groups().front());
    // 120 for each of the two rows and 120 more for the group, 360 in all.
    EXPECT_DOUBLE_EQ(burst->height(), 120 * 2 + 120);
    EXPECT_EQ(static_cast<WeaponBookScript*>(burst->rows()[1])->weaponName(), QStringLiteral("Burst Two"))
        << "data order inside a group";
    EXPECT_EQ(static_cast<WeaponBookScript*>(burst->rows()[0])->name(), QStringLiteral("Burst One"))
        << "no page line in a group";
    // Each group adds 25: Burst takes 385 and the four groups of one row 265 each, 1445 together.
    EXPECT_DOUBLE_EQ(weapons->contentHeight(), (360 + 25) + 4 * (240 + 25));

    weapons->myWepCategoryChanged(1);
    EXPECT_EQ(groupTitles(*weapons), (QStringList { QStringLiteral("Light") }));
    EXPECT_DOUBLE_EQ(weapons->contentHeight(), 240 + 25);
}

TEST_F(OwnedGearTest, TheOwnedWeaponListRebuildsAfterAReloadAndShowsTicksSetElsewhere)
{
    // Kept as a variable because both lists must get the same weapon, and its key is read again at
    // the end.
    const STWWeapon sword = bookWeapon("Blade", "Swords", "Light", "Swords");
    weapons->initList({ sword });
    weapons->loadAndShow();
    auto* row = rowNamed(*weapons, QStringLiteral("Blade"));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->booked());

    // Ticked in the small list of the collection-book summary, then back to this list.
    mini->initWithSubList(std::vector<STWWeapon> { sword }, QStringLiteral("Missing Rare Swords"));
    // This is another row object for the same weapon, so the change can reach the large list only
    // through the store.
    static_cast<WeaponBookScript*>(mini->rows().front())->bookChanged(true);
    weaponsPanel.close();
    weapons->loadAndShow();
    // No new data came in between, so the row found earlier is still the one on screen.
    EXPECT_TRUE(row->booked()) << "the kept row reads its ticks again";

    weapons->initList({ sword, bookWeapon("Axe", "Axes", "Hatchets", "Axes") });
    EXPECT_EQ(weapons->categoryOptions().size(), 1) << "the list on screen stays until it is opened again";
    weapons->loadAndShow();
    EXPECT_EQ(weapons->categoryOptions(), (QStringList { QStringLiteral("Axes"), QStringLiteral("Swords") }));
    // Index 0 now means Axes, which sorts before Swords.
    EXPECT_EQ(weapons->categoryIndex(), 0);

    // A weapon that a newer catalogue no longer lists keeps its ticks for when it comes back.
    weapons->initList({ bookWeapon("Axe", "Axes", "Hatchets", "Axes") });
    weapons->loadAndShow();
    // Rebuilding without the sword must neither remove its key nor write 0 to it.
    EXPECT_EQ(prefs->getInt(sword.GetBookedKey()), 1);
}

TEST_F(OwnedGearTest, TheShippedCatalogueFillsEveryCategory)
{
    const auto shipped = shippedList<STWWeapon>(QStringLiteral("stw_weapons"));
    weapons->initList(shipped);
    weapons->loadAndShow();
    // The number of categories in the shipped data; it has to change together with the catalogue.
    ASSERT_EQ(weapons->categoryOptions().size(), 12);
    size_t rows = 0;
    for (int i = 0; i < weapons->categoryOptions().size(); ++i) {
        weapons->myWepCategoryChanged(i);
        EXPECT_FALSE(weapons->groups().isEmpty()) << weapons->categoryOptions()[i].toStdString();
        for (QObject* g : weapons->groups()) {
            rows += size_t(static_cast<WeaponGroupScript*>(g)->rows().size());
        }
    }
    // Adding up the rows of all categories must give the whole catalogue, so a weapon that is
    // dropped, or shown in two groups, upsets the sum.
    EXPECT_EQ(rows, shipped.size());
}

TEST_F(OwnedGearTest, TheSmallListLeavesOutUniqueWeaponsAndSaysWhenThereIsNothing)
{
    // An empty list must leave the panel closed, so the toast is the sole sign of the request.
    mini->initWithSubList(std::vector<STWWeapon> {}, QStringLiteral("Missing Common Pistols"));
    EXPECT_EQ(device.toasts, (QStringList { QStringLiteral("Nothing to show") }));
    EXPECT_FALSE(miniPanel.isOpen());

    mini->initWithSubList(
        std::vector<STWWeapon> { bookWeapon("B", "Pistols", "Revolvers", "Pistols"),
            bookWeapon("U", "Pistols", "Revolvers", "Pistols", true), bookWeapon("A", "Pistols", "Flares", "Pistols") },
        QStringLiteral("Missing Pistols"));
    EXPECT_TRUE(miniPanel.isOpen());
    EXPECT_EQ(mini->title(), QStringLiteral("Missing Pistols"));
    // The unique weapon U is left out, which leaves B and A. ASSERT stops the test here if a row
    // is missing, before the second one is read.
    ASSERT_EQ(mini->rows().size(), 2);
    EXPECT_TRUE(static_cast<WeaponBookScript*>(mini->rows()[1])->name().startsWith(QStringLiteral("A\n")))
        << "given order, with the page line";
    // 140 for each row plus 110, so 390.
    EXPECT_DOUBLE_EQ(mini->contentHeight(), 140 * 2 + 110);
}

TEST_F(OwnedGearTest, TheOwnedTrapListHasARowPerTrapAndRarity)
{
    // Five versions in three traps. The type "floor" in small letters must still count as a floor
    // trap.
    traps->initList({ ownedTrap("Wall Spikes", "Wall", { "Common", "Rare" }),
        ownedTrap("Ceiling Zap", "Ceiling", { "Epic" }), ownedTrap("Floor Tar", "floor", { "Uncommon", "Rare" }) });
    // The key joins the title, the rarity number and the kind of tick, so each rarity of a trap
    // has its own ticks.
    prefs->setInt(QStringLiteral("Wall Spikes_R-2_BOOKED"), 1);
    prefs->setInt(QStringLiteral("Floor Tar_R-1_OWNED"), 1);
    traps->loadAndShow();
    EXPECT_TRUE(trapsPanel.isOpen());
    EXPECT_EQ(traps->title(), QStringLiteral("My Traps"));
    EXPECT_TRUE(traps->pickerVisible());
    // The filtered list, which has no picker, is expected to start higher, at 132.
    EXPECT_EQ(traps->scrollTop(), 217);
    EXPECT_EQ(trapRows(*traps),
        (QStringList { QStringLiteral("Wall Spikes/0"), QStringLiteral("Wall Spikes/2"),
            QStringLiteral("Ceiling Zap/3"), QStringLiteral("Floor Tar/1"), QStringLiteral("Floor Tar/2") }))
        << "booked rows are listed too";
    EXPECT_DOUBLE_EQ(traps->contentHeight(), 180 * 5);
    auto* tar = static_cast<MyTrapScript*>(traps->rows()[3]);
    EXPECT_TRUE(tar->owned());
    // True for the first row of a trap only: Floor Tar/1 has it and Floor Tar/2 does not.
    EXPECT_TRUE(tar->firstOfTrap());
    EXPECT_FALSE(static_cast<MyTrapScript*>(traps->rows()[4])->firstOfTrap());
    EXPECT_EQ(tar->color(), palette.colorFor(1));

    // Row 2 is Ceiling Zap in Epic, hence R-3 in both keys.
    static_cast<MyTrapScript*>(traps->rows()[2])->ownedToggled(true);
    static_cast<MyTrapScript*>(traps->rows()[2])->bookedToggled(true);
    EXPECT_EQ(prefs->getInt(QStringLiteral("Ceiling Zap_R-3_OWNED")), 1);
    EXPECT_EQ(prefs->getInt(QStringLiteral("Ceiling Zap_R-3_BOOKED")), 1);

    // Entry 3 of the picker stands for floor traps.
    traps->typeChanged(3);
    EXPECT_EQ(trapRows(*traps), (QStringList { QStringLiteral("Floor Tar/1"), QStringLiteral("Floor Tar/2") }));
}

TEST_F(OwnedGearTest, AFilteredTrapListLeavesOutBookedRowsAndOtherRarities)
{
    const std::vector<TrapInformation> all { ownedTrap("Wall Spikes", "Wall", { "Common", "Rare", "Epic" }),
        ownedTrap("Low Trap", "Floor", { "Common", "Uncommon" }), ownedTrap("Booked Trap", "Floor", { "Rare" }),
        ownedTrap("Rare Trap", "Ceiling", { "Rare" }) };
    prefs->setInt(QStringLiteral("Booked Trap_R-2_BOOKED"), 1);
    traps->initList(all);
    traps->loadAndShow();
    // Closed first, so that the check after the next call proves that the filtered list opens the
    // panel itself.
    trapsPanel.close();

    traps->initWithSubList(all, QStringLiteral("Missing Rare Traps"), 2);
    EXPECT_TRUE(trapsPanel.isOpen());
    EXPECT_EQ(traps->title(), QStringLiteral("Missing Rare Traps"));
    EXPECT_FALSE(traps->pickerVisible());
    EXPECT_EQ(traps->scrollTop(), 132);
    // Of the four traps, two have an unbooked Rare version. Low Trap has no Rare one, and that of
    // Booked Trap is ticked.
    EXPECT_EQ(trapRows(*traps), (QStringList { QStringLiteral("Wall Spikes/2"), QStringLiteral("Rare Trap/2") }));
    EXPECT_EQ(traps->emptyTraps(), 2) << "the low trap and the booked one add only a separator";

    traps->initWithSubList(all, QStringLiteral("Missing Traps"), -1);
    // -1 lets every rarity through: seven versions less the booked one.
    EXPECT_EQ(trapRows(*traps).size(), 6);

    // The full list comes back at the next opening.
    traps->loadAndShow();
    EXPECT_TRUE(traps->pickerVisible());
    EXPECT_EQ(traps->title(), QStringLiteral("My Traps"));
    // The full list counts the booked row again, which makes seven.
    EXPECT_EQ(trapRows(*traps).size(), 7);

    traps->initWithSubList(std::vector<TrapInformation> {}, QStringLiteral("Missing Epic Traps"), 3);
    // Comparing the whole list also shows that the earlier openings raised no toast.
    EXPECT_EQ(device.toasts, (QStringList { QStringLiteral("Nothing to show") }));
    EXPECT_EQ(traps->title(), QStringLiteral("My Traps")) << "the current screen stays";
}
