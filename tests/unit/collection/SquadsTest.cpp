// The owned-squad screen: its four pages, the slots each panel shows and the keys its toggles
// write.
#include "app/widgets/ColorResolveScript.h"
#include "platform/PrefStore.h"
#include "pve/collection/MyMythicLeadsListScript.h"
#include "support/TestEnv.h"

using namespace lantern;

// Each test gets an unopened screen that already has its lists. The pages are built by the first
// opening, whichever method causes it.
class SquadsTest : public lantern::test::LanternTest {
protected:
    ColorResolveScript colors;
    std::unique_ptr<MyMythicLeadsListScript> squads;

    void SetUp() override
    {
        squads = std::make_unique<MyMythicLeadsListScript>(SquadPanelContext { *prefs, colors }, nullptr);
        // Marksmen has no mythic leads on purpose, to show that an empty group still gets its
        // panel. The defender's rarities are listed in slot order: slot 0 is rarity 2, slot 1
        // rarity 3 and slot 2 rarity 4.
        squads->initList({ { QStringLiteral("job-doctors"), QStringLiteral("Doctors"),
                               { { QStringLiteral("Ol' Jon Doe"), QStringLiteral("personality-calm") } } },
                             { QStringLiteral("job-marksmen"), QStringLiteral("Marksmen"), {} } },
            { { QStringLiteral("defender-pistol"), QStringLiteral("Dual Pistol"), { 2, 3, 4 } } });
    }
    [[nodiscard]] SquadPanelScript* panel(int tab, int i) const
    {
        // The tab and index must exist, so a page has to be built by an opening before this is
        // called.
        return static_cast<SquadPanelScript*>(squads->page(tab).at(i));
    }
};

TEST_F(SquadsTest, ADefenderPageBeforeAnyOpeningBuildsAllFourPagesAndLandsOnDefenders)
{
    squads->showDefenderPage();
    EXPECT_TRUE(squads->loaded());
    EXPECT_EQ(squads->currentTab(), MyMythicLeadsListScript::Defenders);
    // One panel for each lead group on both lead pages. Survivors get a panel for each of five
    // rarities, and defenders one for each defender group.
    EXPECT_EQ(squads->page(MyMythicLeadsListScript::MythicLeads).size(), 2);
    EXPECT_EQ(squads->page(MyMythicLeadsListScript::Leads).size(), 2);
    EXPECT_EQ(squads->page(MyMythicLeadsListScript::Survivors).size(), 5);
    ASSERT_EQ(squads->page(MyMythicLeadsListScript::Defenders).size(), 1);

    SquadPanelScript* defender = panel(MyMythicLeadsListScript::Defenders, 0);
    EXPECT_EQ(defender->title(), QStringLiteral("Dual Pistol Defenders"));
    ASSERT_EQ(defender->slotCount(), 3);
    EXPECT_EQ(defender->slotAt(0)->label(), QStringLiteral("Rare"));
    EXPECT_EQ(defender->slotAt(2)->label(), QStringLiteral("Legendary"));
    // The height depends on the rarities alone here, as the other two fields are left empty.
    EXPECT_EQ(MyDefenderScript::panelHeight({ {}, {}, { 2, 3, 4 } }), 470);
}

TEST_F(SquadsTest, LeadSlotsNameTheSingularJobAndTheirTogglesWriteTheLeadKeys)
{
    squads->loadAndShow();
    SquadPanelScript* marksmen = panel(MyMythicLeadsListScript::Leads, 1);
    // The four lead slots run from Uncommon to Legendary. Marksmen becomes Marksman, which
    // dropping a final "s" would not give, while Doctors becomes Doctor.
    EXPECT_EQ(marksmen->slotAt(0)->label(), QStringLiteral("Uncommon Marksman"));
    EXPECT_EQ(marksmen->slotAt(3)->label(), QStringLiteral("Legendary Marksman"));
    SquadPanelScript* doctors = panel(MyMythicLeadsListScript::Leads, 0);
    EXPECT_EQ(doctors->slotAt(1)->label(), QStringLiteral("Rare Doctor"));

    doctors->bookChanged(2, true); // the Epic slot
    // The lead key holds the slot index, 2 for Epic, and not the rarity number 3 that a defender
    // key would have. Changing one to match the other would lose the flags already stored.
    EXPECT_EQ(prefs->getInt(QStringLiteral("LEAD_Doctors_2_BOOKED")), 1);
    doctors->ownedChanged(2, true);
    doctors->ownedChanged(2, false);
    EXPECT_TRUE(prefs->hasKey(QStringLiteral("LEAD_Doctors_2_OWNED")));
    // The default of 7 tells a stored 0 from a missing key, which would return the 7.
    EXPECT_EQ(prefs->getInt(QStringLiteral("LEAD_Doctors_2_OWNED"), 7), 0) << "off is stored as 0";

    panel(MyMythicLeadsListScript::MythicLeads, 0)->bookChanged(0, true);
    // The key takes the lead's name in lower case, without its apostrophe and with underscores for
    // spaces.
    EXPECT_EQ(prefs->getInt(QStringLiteral("MYTHIC_LEAD_ol_jon_doe_BOOKED")), 1);

    SquadPanelScript* rare = panel(MyMythicLeadsListScript::Survivors, 2);
    EXPECT_EQ(rare->title(), QStringLiteral("Rare Survivors"));
    ASSERT_EQ(rare->slotCount(), 8);
    EXPECT_FALSE(rare->slotAt(5)->hasOwned()) << "survivors have a booked flag only";
    rare->bookChanged(5, true);
    // The personality number is the slot index and the rarity number is the panel index, so slot 5
    // of panel 2 writes this key.
    EXPECT_EQ(prefs->getInt(QStringLiteral("SURVIVOR_PERSONALITY_5_RARITY_2_BOOKED")), 1);
}

TEST_F(SquadsTest, SlotsStartFromTheStoredFlags)
{
    // The defender key uses the group's name as it stands, space included, with the rarity after
    // the R. The flags are written after initList but before the opening, which is when the slots
    // read them.
    prefs->setInt(QStringLiteral("DEFENDER_Dual Pistol_R3_OWNED"), 1);
    prefs->setInt(QStringLiteral("DEFENDER_Dual Pistol_R3_BOOKED"), 2); // only exactly 1 is set
    squads->loadAndShow();
    const SquadSlot* epic = panel(MyMythicLeadsListScript::Defenders, 0)->slotAt(1);
    EXPECT_TRUE(epic->owned());
    EXPECT_FALSE(epic->booked());
}
