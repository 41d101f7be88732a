/*
 * Tests the weapon comparison screen from catalogue to written rows. A picker, either drop-downs
 * or a name search, chooses a weapon for each side of the ranged and the melee comparison, and
 * once both sides are set the comparison writes its stat rows. Both comparisons are built on one
 * offense bonus, which keeps its value in the preference store, so a change made in one shows in
 * the other. The fixture builds bonus, comparisons and lists in that order and drops them the
 * other way round. Some tests load weapons directly, others go through initList and loadAndShow.
 */
#include "app/Panel.h"
#include "app/widgets/AutoCompleteScript.h"
#include "platform/PrefStore.h"
#include "pve/weapons/OffenseBonus.h"
#include "pve/weapons/WeaponListScript.h"
#include "support/TestEnv.h"
#include "unit/weapons/GearTestSupport.h"

using namespace lantern;
using namespace lantern::test;

namespace {

// Holds texts as the row shows them, so rounding, signs and percent marks are checked together
// with the figures.
struct ExpectedRow {
    const char* label;
    const char* left;
    const char* right;
    const char* difference;
    const char* verdict;
};

class WeaponComparisonTest : public LanternTest {
protected:
    // The base class is constructed first, so its prefs can be used here. Each test starts with
    // the views built but no weapon loaded.
    WeaponComparisonTest() { rebuild(); }

    // Builds the comparison screen on the current preference store, as a fresh start does.
    void rebuild()
    {
        // Dependents go first: list was built on ranged and meleeList, meleeList on melee, and
        // both comparisons on offense. On the first call the pointers are empty and reset() does
        // nothing.
        list.reset();
        meleeList.reset();
        ranged.reset();
        melee.reset();
        // The assignment destroys the previous bonus, so both comparisons that share it have to be
        // gone by now.
        offense = std::make_unique<OffenseBonus>(*prefs);
        ranged = std::make_unique<WeaponComparisonScript>(*offense, pictures, palette);
        melee = std::make_unique<MeleeWeaponComparisonScript>(*offense, pictures, palette);
        // A fixed locale keeps the decimal sign in the expected texts independent of the machine.
        ranged->setLocale(QLocale::c());
        melee->setLocale(QLocale::c());
        meleeList = std::make_unique<MeleeWeaponListScript>(*melee);
        list = std::make_unique<WeaponListScript>(*ranged, *meleeList, &screen);
    }

    static void expectRows(const WeaponComparison& comparison, const std::vector<ExpectedRow>& expected)
    {
        const auto& rows = comparison.rows()->rows();
        // Stops before the loop could index past the shorter list. An ASSERT leaves only this
        // helper, so the calling test runs on after it.
        ASSERT_EQ(rows.size(), expected.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(expected[i].label);
            EXPECT_EQ(rows[i].label, QString::fromLatin1(expected[i].label));
            EXPECT_EQ(rows[i].left, QString::fromLatin1(expected[i].left));
            EXPECT_EQ(rows[i].right, QString::fromLatin1(expected[i].right));
            EXPECT_EQ(rows[i].difference, QString::fromLatin1(expected[i].difference));
            EXPECT_EQ(WeaponStatRow::verdictWord(rows[i].verdict), QString::fromLatin1(expected[i].verdict));
        }
    }

    // Members are destroyed from last to first, so the lists go before the comparisons, those
    // before the offense bonus, and the pictures, palette and panel they were built on go last.
    NamedPictures pictures;
    GreyPalette palette;
    Panel screen { QStringLiteral("WeaponsPanel"), nullptr };
    std::unique_ptr<OffenseBonus> offense;
    std::unique_ptr<WeaponComparisonScript> ranged;
    std::unique_ptr<MeleeWeaponComparisonScript> melee;
    std::unique_ptr<MeleeWeaponListScript> meleeList;
    std::unique_ptr<WeaponListScript> list;
};

// The catalogue of the picker tests: ranged categories out of order, one category whose weapons
// all sit on the category's page, one that mixes sections and event pages, and melee weapons.
std::vector<STWWeapon> pickerCatalogue()
{
    // Every weapon gets the same DmgPB, so the picker tests tell weapons apart by name. The melee
    // entries pass false for the last argument.
    const auto w = [](const char* name, const char* rarity, const char* category, const char* section, const char* page,
                       bool ranged = true) {
        STWWeapon out = weapon(QString::fromUtf8(name), QString::fromLatin1(rarity), { { "DmgPB", 10 } },
            QString::fromLatin1(category), ranged);
        // Section and page decide the type label under a category. With the page equal to the
        // category, as for Zeta Rifle, the label is the section, Standard; Festival Rifle has the
        // page Lantern Festival, and that page becomes its label.
        out.cbSection = QString::fromLatin1(section);
        out.cbPage = QString::fromLatin1(page);
        return out;
    };
    // The order matters to the tests: Shotguns stand before Rifles to show the sorting, Swords
    // before Axes to show data order, and the rifles fill the indexes 1 to 5, which a later test
    // erases as one block.
    return {
        w("Scatter", "Common", "Shotguns", "Pump", "Shotguns"),
        w("Zeta Rifle", "Rare", "Rifles", "Standard", "Rifles"),
        w("Festival Rifle", "Epic", "Rifles", "Festival Weapons", "Lantern Festival"),
        w("Alpha Rifle", "Common", "Rifles", "Burst", "Rifles"),
        w("Beta Rifle", "Uncommon", "Rifles", "Standard", "Rifles"),
        w("Frost Rifle", "Legendary", "Rifles", "Frost Weapons", "Frostfall"),
        w("Blade", "Common", "Swords", "Light", "Swords", false),
        w("Axe", "Rare", "Axes", "Hatchets", "Axes", false),
        w("Greatblade", "Epic", "Swords", "Heavy", "Swords", false),
    };
}

} // namespace

TEST_F(WeaponComparisonTest, TwoShippedRangedWeaponsMatchTheHandComputedFigures)
{
    // Ironbark Rifle: DmgPB 31.4, 1 bullet, FiringRate 6.2, crit 0.1 / 0.75, clip 37, reload 2.36.
    // Tidewater Carbine: DmgPB 30.1, 1 bullet, FiringRate 4.95, crit 0.1 / 0.5, clip 34, reload 2.23.
    // No offense bonus: F = 1.
    //   Basic DPS 31.4 × 6.2 = 194.68 → 194.7; 30.1 × 4.95 = 148.995 → 149.
    //   Avg hit 31.4 × 0.9 + 31.4 × 1.75 × 0.1 = 33.755 → 33.8; 30.1 × 0.9 + 30.1 × 1.5 × 0.1 = 31.605 → 31.6.
    //   Effective DPS 33.755 × 37 / (37 / 6.2 + 2.36) = 149.97 → 150; 31.605 × 34 / (34 / 4.95 + 2.23) = 118.1.
    //   Crit Damage 0.75 → 0.8 (a tie, to the even digit) → 80%.
    //   Shots per craft 550 / 1 = 550; 599 / 0.5 = 1198.
    const STWWeapon ironbark = shippedWeapon(QStringLiteral("Ironbark Rifle"));
    const STWWeapon tidewater = shippedWeapon(QStringLiteral("Tidewater Carbine"));
    ranged->loadWeapon1(&ironbark);
    ranged->loadWeapon2(&tidewater);
    // Each difference is taken between the shown values. Reload 2.36 and 2.23 are only 0.13 apart,
    // but 2.4 and 2.2 give -0.2. The result is then rounded to at most two decimals, so Spread's
    // 0.071 reads +0.07.
    expectRows(*ranged,
        {
            { "Basic DPS", "194.7", "149", "-45.7", "worse" },
            { "Damage", "31.4", "30.1", "-1.3", "worse" },
            { "Fire Rate", "6.2", "5", "-1.2", "worse" },
            { "Crit Chance", "10%", "10%", "0%", "even" },
            { "Crit Damage", "80%", "50%", "-30%", "worse" },
            { "Headshot Multi", "150%", "150%", "0%", "even" },
            { "Mag Size", "37", "34", "-3", "worse" },
            { "Reload", "2.4", "2.2", "-0.2", "better" },
            { "Range", "2432", "2560", "+128", "better" },
            { "Impact", "37.6", "40.4", "+2.8", "better" },
            { "Durability", "550", "599", "+49", "better" },
            { "Spread", "0.321", "0.392", "+0.07", "worse" },
            { "Dura cost/shot", "1", "0.5", "-0.5", "better" },
            { "Shots per craft", "550", "1198", "+648", "better" },
            { "Ammo Cost", "1", "1", "0", "even" },
            { "Env Dmg", "32.6", "37.1", "+4.5", "better" },
            { "Avg Hit Damage", "33.8", "31.6", "-2.2", "worse" },
            { "Avg DPS", "209.3", "156.4", "-52.9", "worse" },
            { "Effective DPS", "150", "118.1", "-31.9", "worse" },
        });
}

TEST_F(WeaponComparisonTest, TwoShippedMeleeWeaponsMatchTheHandComputedFiguresWithAnOffenseBonus)
{
    // Offense 25: F = 1.25. Pitted Cutlass DmgPB 66.8 → 83.5, AttackSpeed 1.23;
    // Hearthguard Blade DmgPB 71.8 → 89.75 (a tie: 89.8), AttackSpeed 1.3.
    //   Basic DPS 83.5 × 1.23 = 102.705 → 102.7; 89.75 × 1.3 = 116.675 → 116.7.
    //   Avg hit 83.5 × 0.9 + 83.5 × 1.5 × 0.1 = 87.675 → 87.7; 89.75 × 1.05 = 94.2375 → 94.2.
    //   Avg DPS 87.675 × 1.23 = 107.84 → 107.8; 94.2375 × 1.3 = 122.51 → 122.5.
    melee->offenseChanged(QStringLiteral("25"));
    const STWWeapon cutlass = shippedWeapon(QStringLiteral("Pitted Cutlass"));
    const STWWeapon blade = shippedWeapon(QStringLiteral("Hearthguard Blade"));
    melee->loadWeapon1(&cutlass);
    melee->loadWeapon2(&blade);
    // Damage follows the shown values too: 89.8 − 83.5 = 6.3, while the raw values are 6.25 apart.
    // The bonus was entered before either weapon was loaded, so the first computation must already
    // use it.
    expectRows(*melee,
        {
            { "Basic DPS", "102.7", "116.7", "+14", "better" },
            { "Damage", "83.5", "89.8", "+6.3", "better" },
            { "Attack Speed", "1.2", "1.3", "+0.1", "better" },
            { "Crit Chance", "10%", "10%", "0%", "even" },
            { "Crit Damage", "50%", "50%", "0%", "even" },
            { "Impact", "68.4", "78.8", "+10.4", "better" },
            { "Durability", "439", "464", "+25", "better" },
            { "Avg Hit Damage", "87.7", "94.2", "+6.5", "better" },
            { "Avg DPS", "107.8", "122.5", "+14.7", "better" },
            { "Env Dmg", "41.7", "53.3", "+11.6", "better" },
            { "Dura cost/swing", "1", "1", "0", "even" },
            { "Swings per craft", "439", "464", "+25", "better" },
        });
}

TEST_F(WeaponComparisonTest, NothingIsComputedUntilBothSidesAreSetThenTheHeadsShowBoth)
{
    const STWWeapon rifle = shippedWeapon(QStringLiteral("Ironbark Rifle"));
    const STWWeapon rocket = shippedWeapon(QStringLiteral("Boomstick Tube"));
    ranged->loadWeapon1(&rifle);
    // One side alone gives no rows, and even the head of the side that was loaded stays hidden
    // until the other one arrives.
    EXPECT_FALSE(ranged->ready());
    EXPECT_EQ(ranged->rows()->count(), 0);
    EXPECT_FALSE(ranged->left()->shown());

    ranged->loadWeapon2(&rocket);
    EXPECT_TRUE(ranged->ready());
    EXPECT_EQ(ranged->rows()->count(), 19);
    EXPECT_EQ(ranged->left()->name(), QStringLiteral("Ironbark Rifle"));
    EXPECT_EQ(ranged->left()->nameColor(), QColor(0, 0, 0)) << "the Common colour";
    EXPECT_EQ(ranged->right()->nameColor(), QColor(0, 0, 0));
    EXPECT_EQ(ranged->left()->ammoPicture(), QStringLiteral("ammo:Medium Bullets"));
    EXPECT_EQ(ranged->right()->ammoPicture(), QStringLiteral("ammo:Rockets"));
    EXPECT_EQ(ranged->left()->picture(), QStringLiteral("type:Assault Rifles"));
    ASSERT_EQ(ranged->left()->ingredients().size(), qsizetype(rifle.recipe.size()));
    const QVariantMap first = ranged->left()->ingredients().front().toMap();
    EXPECT_EQ(first.value(QStringLiteral("quantity")).toInt(), rifle.recipe.front().quantity);
    EXPECT_EQ(first.value(QStringLiteral("picture")).toString(), QStringLiteral("res:") + rifle.recipe.front().name);
    // Rockets have no headshot multiplier: it reads 0.
    EXPECT_EQ(ranged->rows()->row(QStringLiteral("Headshot Multi"))->right, QStringLiteral("0%"));

    // The melee view shows no ammunition.
    const STWWeapon sword = shippedWeapon(QStringLiteral("Fjordkeeper"));
    melee->loadWeapon1(&sword);
    melee->loadWeapon2(&sword);
    EXPECT_FALSE(melee->left()->ammoVisible());
    EXPECT_EQ(melee->rows()->row(QStringLiteral("Swings per craft"))->left, QStringLiteral("∞"))
        << "a Mythic weapon never wears out";

    // A side that becomes empty stops the recomputing; the rows stay as they were.
    ranged->loadWeapon2(nullptr);
    EXPECT_FALSE(ranged->w2().has_value());
    EXPECT_EQ(ranged->rows()->count(), 19);
}

TEST_F(WeaponComparisonTest, TheOffenseBonusIsSharedStoredAtOnceAndReadAtTheNextStart)
{
    // With a base damage of 100 the Damage row reads as the factor in percent: offense 50 gives
    // 100 × 1.5 = 150.
    const STWWeapon rifle
        = weapon(QStringLiteral("Rifle"), QStringLiteral("Rare"), { { "DmgPB", 100 }, { "BulletsPerCartridge", 1 } });
    const STWWeapon sword = weapon(
        QStringLiteral("Sword"), QStringLiteral("Rare"), { { "DmgPB", 100 } }, QStringLiteral("Swords"), false);
    ranged->loadWeapon1(&rifle);
    ranged->loadWeapon2(&rifle);
    melee->loadWeapon1(&sword);
    melee->loadWeapon2(&sword);
    EXPECT_EQ(ranged->rows()->row(QStringLiteral("Damage"))->left, QStringLiteral("100"));

    // No weapon is loaded again: the change itself must recompute the rows of both comparisons.
    ranged->offenseChanged(QStringLiteral("50"));
    EXPECT_EQ(ranged->rows()->row(QStringLiteral("Damage"))->left, QStringLiteral("150"));
    EXPECT_EQ(melee->rows()->row(QStringLiteral("Damage"))->left, QStringLiteral("150")) << "one bonus for both";
    EXPECT_EQ(prefs->getInt(QStringLiteral("WEP_OFFENSE")), 50);

    // Text that is no number counts as 0, and this 0 replaces the stored 50.
    melee->offenseChanged(QStringLiteral("abc"));
    EXPECT_EQ(ranged->rows()->row(QStringLiteral("Damage"))->left, QStringLiteral("100"));
    EXPECT_EQ(prefs->getInt(QStringLiteral("WEP_OFFENSE")), 0);

    melee->offenseChanged(QStringLiteral("1,200"));
    // A restart: a new store on the same file, new views.
    list.reset();
    // Everything built on the old store has to go before prefs is replaced: first the views, then
    // the bonus they share.
    meleeList.reset();
    ranged.reset();
    melee.reset();
    offense.reset();
    const QString path = prefs->path();
    prefs = std::make_unique<PrefStore>(path);
    rebuild();
    // The text is made from the stored number, so the typed comma is gone.
    EXPECT_EQ(offense->text(), QStringLiteral("1200"));
    EXPECT_EQ(offense->offense(), 1200);
}

// initList hands over the catalogue, and loadAndShow builds the pickers from it and opens the
// panel. loaded() tells whether the pickers match the latest catalogue.
TEST_F(WeaponComparisonTest, OpeningSplitsTheCatalogueAndBuildsThePickersOnce)
{
    list->initList(pickerCatalogue());
    EXPECT_FALSE(list->loaded());
    list->loadAndShow();
    EXPECT_TRUE(list->loaded());
    EXPECT_TRUE(screen.isOpen());
    EXPECT_EQ(list->categoryOptions(), (QStringList { QStringLiteral("Rifles"), QStringLiteral("Shotguns") }))
        << "ranged categories are sorted";
    EXPECT_EQ(meleeList->categoryOptions(), (QStringList { QStringLiteral("Swords"), QStringLiteral("Axes") }))
        << "melee categories keep data order";
    EXPECT_TRUE(list->dropDowns());
    EXPECT_EQ(list->resultsTop(), 300);

    // Category 0 is picked on both sides of both views, so both comparisons are filled.
    EXPECT_EQ(ranged->w1()->name, QStringLiteral("Alpha Rifle"));
    EXPECT_EQ(ranged->w2()->name, QStringLiteral("Alpha Rifle"));
    EXPECT_EQ(melee->w1()->name, QStringLiteral("Greatblade")) << "the first type, Heavy, sorts before Light";
    EXPECT_TRUE(melee->ready());

    // A reload clears the pickers' state only at the next opening.
    auto newer = pickerCatalogue();
    // Removes the indexes 1 to 5, every rifle, which leaves Scatter as the only ranged weapon.
    newer.erase(newer.begin() + 1, newer.begin() + 6);
    list->initList(newer);
    EXPECT_FALSE(list->loaded());
    EXPECT_EQ(list->categoryOptions().size(), 2) << "still the catalogue that is shown";
    list->loadAndShow();
    EXPECT_EQ(list->categoryOptions(), (QStringList { QStringLiteral("Shotguns") }));
    EXPECT_EQ(ranged->w1()->name, QStringLiteral("Scatter"));
}

// Each choice resets the ones below it: a new category picks its first type, and a new type its
// first weapon, which is loaded into that side at once.
TEST_F(WeaponComparisonTest, TheDropDownsCascadeFromCategoryToTypeToWeapon)
{
    list->initList(pickerCatalogue());
    list->loadAndShow();
    WeaponPickerSide* side = list->side1();
    // Rifles: labels from sections (the weapon sits on a category page) first, sorted; then the
    // event pages, sorted.
    EXPECT_EQ(side->typeOptions(),
        (QStringList { QStringLiteral("Burst"), QStringLiteral("Standard"), QStringLiteral("Frostfall"),
            QStringLiteral("Lantern Festival") }));
    EXPECT_EQ(side->typeIndex(), 0);
    // The suffix is the first letter of the rarity, here C for Common.
    EXPECT_EQ(side->weaponOptions(), (QStringList { QStringLiteral("Alpha Rifle(C)") }));

    // Arguments are positions in the lists shown: 1 is Standard, whose first weapon in the data is
    // Zeta Rifle.
    list->wepType1Changed(1);
    EXPECT_EQ(side->weaponOptions(), (QStringList { QStringLiteral("Zeta Rifle(R)"), QStringLiteral("Beta Rifle(U)") }))
        << "weapons of a type in data order";
    EXPECT_EQ(ranged->w1()->name, QStringLiteral("Zeta Rifle"));
    list->wep1Changed(1);
    EXPECT_EQ(ranged->w1()->name, QStringLiteral("Beta Rifle"));
    EXPECT_EQ(ranged->w2()->name, QStringLiteral("Alpha Rifle")) << "the other side is untouched";

    list->wepType1Changed(3);
    EXPECT_EQ(ranged->w1()->name, QStringLiteral("Festival Rifle"));

    // Category 1 in the sorted ranged list is Shotguns; its first type is Pump, with Scatter as
    // its one weapon.
    list->wepCat2Changed(1);
    EXPECT_EQ(list->side2()->typeOptions(), (QStringList { QStringLiteral("Pump") }));
    EXPECT_EQ(ranged->w2()->name, QStringLiteral("Scatter"));

    // An entry past the list matches no weapon: that side is left empty.
    list->wep2Changed(5);
    EXPECT_FALSE(ranged->w2().has_value());
    meleeList->wepCat2Changed(1);
    EXPECT_EQ(melee->w2()->name, QStringLiteral("Axe"));
}

TEST_F(WeaponComparisonTest, TheNameSearchPicksASideByItsBox)
{
    list->initList(pickerCatalogue());
    list->loadAndShow();
    list->SetSelector(false);
    EXPECT_FALSE(list->dropDowns());
    EXPECT_FALSE(meleeList->dropDowns()) << "both views switch together";
    EXPECT_EQ(meleeList->resultsTop(), 120);

    AutoCompleteScript* search = list->side2()->search();
    // The search ignores case and spans all types of the ranged weapons; Scatter is left out
    // because its name lacks the text.
    search->OnInputValueChanged(QStringLiteral("rifle"));
    EXPECT_EQ(search->resultTexts(),
        (QStringList { QStringLiteral("Alpha Rifle(C)"), QStringLiteral("Beta Rifle(U)"),
            QStringLiteral("Festival Rifle(E)"), QStringLiteral("Frost Rifle(L)"), QStringLiteral("Zeta Rifle(R)") }))
        << "the names are sorted";
    search->ItemSelected(QStringLiteral("Frost Rifle(L)"));
    EXPECT_EQ(ranged->w2()->name, QStringLiteral("Frost Rifle"));
    EXPECT_EQ(ranged->w1()->name, QStringLiteral("Alpha Rifle"));

    meleeList->side1()->search()->ItemSelected(QStringLiteral("Greatblade(E)"));
    EXPECT_EQ(melee->w1()->name, QStringLiteral("Greatblade"));
    // The ids tell the sides apart; a ranged name means nothing to the melee boxes.
    meleeList->ItemSelected(QStringLiteral("Zeta Rifle(R)"), QStringLiteral("M2"));
    // The box held Greatblade since the opening, so an unknown name clears the side.
    EXPECT_FALSE(melee->w2().has_value());
    // M1 is an id of the melee view. If the ranged list acted on it for that view, the unknown
    // name would clear melee side 1, so finding Greatblade there shows that it did not.
    list->ItemSelected(QStringLiteral("Zeta Rifle(R)"), QStringLiteral("M1"));
    EXPECT_EQ(melee->w1()->name, QStringLiteral("Greatblade"));
}

// No catalogue is loaded here, so the parts have to exist as soon as the views are built.
TEST_F(WeaponComparisonTest, TheViewsReachEveryPartThroughProperties)
{
    // Views bind through the meta-object system: every object property must come out as a QObject.
    const std::pair<QObject*, const char*> parts[] = {
        { list.get(), "comparison" },
        { list.get(), "side1" },
        { list.get(), "side2" },
        { list.get(), "melee" },
        { list->side1(), "search" },
        { ranged.get(), "left" },
        { ranged.get(), "right" },
        { ranged.get(), "rows" },
        { ranged.get(), "offense" },
    };
    for (const auto& [object, name] : parts) {
        // property() gives an invalid value for an unknown name, and value() then gives a null
        // pointer, as it does for a type that cannot convert to QObject*.
        EXPECT_NE(object->property(name).value<QObject*>(), nullptr) << name;
    }
}
