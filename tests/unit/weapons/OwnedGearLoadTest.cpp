#include "app/Panel.h"
#include "data/MigrationScript.h"
#include "pve/weapons/MyTrapsListScript.h"
#include "pve/weapons/MyWeaponsListScript.h"
#include "pve/weapons/WeaponBookScript.h"
#include "pve/weapons/WeaponGroupScript.h"
#include "pve/weapons/WeaponsDataSets.h"
#include "unit/data/DataStoreFixture.h"
#include "unit/weapons/GearTestSupport.h"

using namespace lantern;
using namespace lantern::test;

namespace {

/// The owned lists fed by a real data store on the shipped data, with the saved-data migration
/// and the step after it hooked in the way the app is to wire them.
class OwnedGearLoadTest : public DataStoreFixture {
protected:
    OwnedGearLoadTest()
    {
        store->onList<STWWeapon>(
            QStringLiteral("stw_weapons"), [this](const std::vector<STWWeapon>& list) { weapons.initList(list); },
            QString::fromLatin1(WeaponsDataSets::kMyWeaponsList));
        store->onList<TrapInformation>(
            QStringLiteral("traps"), [this](const std::vector<TrapInformation>& list) { traps.initList(list); },
            QString::fromLatin1(WeaponsDataSets::kMyTrapsList));
        // As the updates wiring sets it: the migration alone.
        store->setMigration([this] { migration.migrate(); });
        // The step after the migration hands the owned-trap list its traps once more and lets
        // an owned-weapon list already on screen read the moved ticks.
        store->onStep(QString::fromLatin1(DataControlScript::kStepMigrated), [this] {
            traps.initList(WeaponsDataSets::getTraps(*store));
            weapons.refreshFlags();
        });
    }

    WeaponBookScript* row(const QString& category, const QString& name)
    {
        weapons.myWepCategoryChanged(int(weapons.categoryOptions().indexOf(category)));
        for (QObject* g : weapons.groups()) {
            for (QObject* r : static_cast<WeaponGroupScript*>(g)->rows()) {
                if (static_cast<WeaponBookScript*>(r)->weaponName() == name) {
                    return static_cast<WeaponBookScript*>(r);
                }
            }
        }
        ADD_FAILURE() << "no row " << name.toStdString();
        return nullptr;
    }

    GreyPalette palette;
    Panel panel { QStringLiteral("MyWeaponsPanel"), nullptr };
    Panel trapsPanel { QStringLiteral("MyTrapsPanel"), nullptr };
    MyWeaponsListScript weapons { *prefs, palette, &panel };
    MyTrapsListScript traps { *prefs, palette, device, &trapsPanel };
    MigrationScript migration { *prefs };
};

} // namespace

TEST_F(OwnedGearLoadTest, TicksOfOlderReleasesShowOnTheFirstOpeningAfterThePvELoad)
{
    prefs->setInt(QStringLiteral("WEAPON_Steam Roller_OWNED"), 1);
    prefs->setInt(QStringLiteral("WEAPON_Ol'Betsy_BOOKED"), 1);
    store->LoadPvE();
    weapons.loadAndShow();

    WeaponBookScript* steamroller = row(QStringLiteral("Shotguns"), QStringLiteral("Steamroller"));
    ASSERT_NE(steamroller, nullptr);
    EXPECT_TRUE(steamroller->owned());
    EXPECT_FALSE(steamroller->booked());
    WeaponBookScript* betsy = row(QStringLiteral("Sniper Rifles"), QStringLiteral("Ol' Betsy"));
    ASSERT_NE(betsy, nullptr);
    EXPECT_TRUE(betsy->booked());

    traps.loadAndShow();
    EXPECT_FALSE(traps.rows().isEmpty()) << "the trap list has the catalogue of the same load";
}

TEST_F(OwnedGearLoadTest, AListAlreadyOnScreenReadsItsTicksAgainAfterTheMigration)
{
    // Opened before the PvE load ran (another mode was shown first), from the same catalogue.
    weapons.initList(shippedList<STWWeapon>(QStringLiteral("stw_weapons")));
    weapons.loadAndShow();
    prefs->setInt(QStringLiteral("WEAPON_Steam Roller_OWNED"), 1);
    WeaponBookScript* steamroller = row(QStringLiteral("Shotguns"), QStringLiteral("Steamroller"));
    ASSERT_NE(steamroller, nullptr);
    EXPECT_FALSE(steamroller->owned());

    store->LoadPvE();
    EXPECT_TRUE(steamroller->owned()) << "the shown row, refreshed after the migration moved the tick";
}
