// The weapons and traps as wired into the app: the PvE load hands the catalogues over, a tick
// moved by the saved-data migration is read after the load, and what the collection book is
// offered reads the same ticks the rows write.
#include "data/DataControlScript.h"
#include "platform/PrefStore.h"
#include "pve/weapons/MyTrapScript.h"
#include "pve/weapons/MyTrapsListScript.h"
#include "pve/weapons/MyWeaponsMiniListScript.h"
#include "pve/weapons/WeaponBookScript.h"
#include "root/Wiring.h"
#include "support/TestEnv.h"

#include <algorithm>

using namespace lantern;
using lantern::test::LanternTest;

using WeaponsWiringTest = LanternTest;

TEST_F(WeaponsWiringTest, ThePvELoadHandsTheCataloguesOver)
{
    makeApp();
    const Wired wired = wireAll(*app);
    const WeaponsWired& weapons = wired.weapons;
    EXPECT_TRUE(weapons.getSTWWeapons().empty());

    wired.core.data.LoadGeneric();
    wired.core.data.LoadPvE();
    EXPECT_FALSE(weapons.getSTWWeapons().empty());
    EXPECT_FALSE(weapons.getTraps().empty());
}

TEST_F(WeaponsWiringTest, TheCollectionBookOfferSharesTheTicksOfTheRows)
{
    makeApp();
    const Wired wired = wireAll(*app);
    const WeaponsWired& weapons = wired.weapons;
    // A tick of an older release, under the name the migration renames.
    prefs->setInt(QStringLiteral("WEAPON_Steam Roller_OWNED"), 1);
    wired.core.data.LoadGeneric();
    wired.core.data.LoadPvE();

    const auto& all = weapons.getSTWWeapons();
    const auto steamroller = std::find_if(
        all.begin(), all.end(), [](const STWWeapon& w) { return w.name == QStringLiteral("Steamroller"); });
    ASSERT_NE(steamroller, all.end());
    EXPECT_TRUE(weapons.ticks.weapon(*steamroller).owned) << "the migration moved the tick before anyone reads it";

    weapons.myWeaponsMini.initWithSubList(std::vector<const STWWeapon*> { &*steamroller }, QStringLiteral("Missing"));
    ASSERT_EQ(weapons.myWeaponsMini.rows().size(), 1);
    WeaponBookScript* row = weapons.myWeaponsMini.rows().front();
    EXPECT_TRUE(row->owned());
    row->bookChanged(true);
    EXPECT_TRUE(weapons.ticks.weapon(*steamroller).booked);

    const TrapInformation& trap = weapons.getTraps().front();
    ASSERT_FALSE(trap.versions.empty());
    weapons.myTraps.initWithSubList(std::vector<const TrapInformation*> { &trap }, QStringLiteral("Missing"), -1);
    ASSERT_FALSE(weapons.myTraps.rows().isEmpty());
    MyTrapScript* trapRow = weapons.myTraps.rows().front();
    trapRow->ownedToggled(true);
    EXPECT_TRUE(weapons.ticks.trap(trap, trapRow->rarity()).owned);
}
