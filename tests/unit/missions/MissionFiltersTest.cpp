// The three mission filters: stored toggles, the zone tests and the ordered reward tests in which
// the first matching row decides.
#include "pve/missions/AlertFiltersScript.h"
#include "pve/missions/GroupMissionFiltersScript.h"
#include "pve/missions/StormAlertFiltersScript.h"
#include "support/TestEnv.h"

using namespace lantern;
using lantern::test::LanternTest;

namespace {

/// One reward test: the toggles switched off (or stored with another value) and the answer for a
/// reward text.
struct RewardCase {
    const char* rewards;
    // Keys missing here are absent from the store during the case and count as on, so an empty
    // list stands for a fresh install.
    std::vector<std::pair<const char*, int>> stored;
    bool shown;
};

} // namespace

// Table tests for the filters share this fixture. A filter is built once per test on the fixture's
// preferences, while the store is emptied and refilled for each row. That works because the
// filters look up the stored value when asked, so a filter that kept its answers from construction
// would fail these tables.
class MissionFiltersTest : public LanternTest {
protected:
    void store(const std::vector<std::pair<const char*, int>>& values)
    {
        // Clearing first keeps the rows independent. Without it, a toggle switched off by one row
        // would still be off in the next and could hide a reward there.
        prefs->deleteAll();
        for (const auto& [key, value] : values) {
            prefs->setInt(QString::fromLatin1(key), value);
        }
    }
    // The question is passed in as a callable because the group filter has two reward tests,
    // isAlertOnName and isRewardOnName, that run over separate tables.
    template <class Test> void expectTable(const std::vector<RewardCase>& cases, Test test)
    {
        for (const RewardCase& c : cases) {
            store(c.stored);
            // EXPECT lets the remaining rows run after a failure. The message gives the number of
            // stored values, not their keys, so rows with the same text and count are told apart
            // by the expected answer.
            EXPECT_EQ(test(QString::fromUtf8(c.rewards)), c.shown)
                << c.rewards << " with " << c.stored.size() << " stored values";
        }
    }
};

// A row that matches and is on ends the search with "shown". For "Hero XP x 300, Survivor (Epic)"
// with Epic off, the Hero XP row matches first and is on, so the Epic toggle is not asked. With
// Hero XP off the same text is hidden. Uncommon and Common have no toggle of their own and follow
// Rare. A text that matches no row, such as "Gold x 1200", is shown.
TEST_F(MissionFiltersTest, AlertRewardTableFirstMatchingRowDecides)
{
    AlertFiltersScript filter(*prefs);
    expectTable(
        {
            // Fresh install: everything is shown.
            { "Hero XP x 300", {}, true },
            { "Gold x 1200", { { "FILTER_RARITY_RARE", 0 }, { "FILTER_RARITY_EPIC", 0 } }, true },
            // Legendary and V-Bucks are always shown, whatever the toggles.
            { "vBucks x 50",
                { { "FILTER_RARITY_RARE", 0 }, { "FILTER_RARITY_EPIC", 0 }, { "FILTER_REWARD_HEROXP", 0 } }, true },
            { "Hero: Stormwarden Ilse (Legendary)", { { "FILTER_REWARD_HEROXP", 0 } }, true },
            // Re-perk: its own toggle shows it; off, it falls through to the Rare toggle.
            { "RE-PERK! x 15", { { "FILTER_RARITY_RARE", 0 } }, true },
            { "RE-PERK! x 15", { { "FILTER_SHOW_REPERK", 0 } }, true },
            { "RE-PERK! x 15", { { "FILTER_SHOW_REPERK", 0 }, { "FILTER_RARITY_RARE", 0 } }, false },
            // Perk-up off: its rarity word decides; without one it is shown.
            { "PERK-UP! (Epic) x 25", { { "FILTER_SHOW_PERKUP", 0 }, { "FILTER_RARITY_EPIC", 0 } }, false },
            { "PERK-UP! (Epic) x 25", { { "FILTER_RARITY_EPIC", 0 } }, true },
            { "PERK-UP! x 25",
                { { "FILTER_SHOW_PERKUP", 0 }, { "FILTER_RARITY_EPIC", 0 }, { "FILTER_RARITY_RARE", 0 } }, true },
            // Item rows come before rarity rows.
            { "Hero XP x 300, Survivor (Epic)", { { "FILTER_REWARD_HEROXP", 0 } }, false },
            { "Hero XP x 300, Survivor (Epic)", { { "FILTER_RARITY_EPIC", 0 } }, true },
            { "Schematic XP x 800", { { "FILTER_REWARD_SCHXP", 0 } }, false },
            { "Survivor XP x 750", { { "FILTER_REWARD_SURVXP", 0 } }, false },
            { "Mini Reward Llama x 1, Event Tickets (250)", { { "FILTER_REWARD_MINILLAMA", 0 } }, false },
            { "Pure Drop of Rain x 10", { { "FILTER_REWARD_DROPS", 0 } }, false },
            { "Lightning in a Bottle x 10", { { "FILTER_REWARD_BOTTLES", 0 } }, false },
            { "Eye of the Storm x 4", { { "FILTER_REWARD_EYES", 0 } }, false },
            { "Storm Shard x 12", { { "FILTER_REWARD_SHARDS", 0 } }, false },
            { "Schematic: Brambleguard Shotgun (Rare)", { { "FILTER_RARITY_RARE", 0 } }, false },
            { "Defender: Rifle Defender (Epic)", { { "FILTER_RARITY_EPIC", 0 } }, false },
            { "Survivor (Uncommon)", { { "FILTER_RARITY_RARE", 0 } }, false },
            { "Survivor (Common)", { { "FILTER_RARITY_RARE", 0 } }, false },
            // Only a stored 1 counts as on.
            { "Hero XP x 300", { { "FILTER_REWARD_HEROXP", 2 } }, false },
            { "Hero XP x 300", { { "FILTER_REWARD_HEROXP", 1 } }, true },
        },
        [&](const QString& r) { return filter.isRewardOnName(r); });
}

// Order matters among the item rows too. "Eye of the Storm x 6, Storm Shard x 4" is decided by the
// Eyes toggle, so switching Shards off leaves it visible. As no rarity row exists, "PERK-UP!
// (Epic) x 10" with its perk toggle off reaches the end unmatched and is shown.
TEST_F(MissionFiltersTest, StormRewardTableHasNoLegendaryOrRarityRows)
{
    StormAlertFiltersScript filter(*prefs);
    expectTable(
        {
            { "vBucks x 50", {}, true },
            { "Pure Drop of Rain x 6", { { "STORM_FILTER_REWARD_DROPS", 0 } }, false },
            { "Lightning in a Bottle x 8, Event Tickets (250)", { { "STORM_FILTER_REWARD_BOTTLES", 0 } }, false },
            { "Eye of the Storm x 6, Storm Shard x 4", { { "STORM_FILTER_REWARD_EYES", 0 } }, false },
            { "Eye of the Storm x 6, Storm Shard x 4", { { "STORM_FILTER_REWARD_SHARDS", 0 } }, true },
            { "Storm Shard x 4", { { "STORM_FILTER_REWARD_SHARDS", 0 } }, false },
            { "AMP-UP! x 20", { { "STORM_FILTER_REWARD_AMP", 0 } }, false },
            { "FROST-UP! x 20", { { "STORM_FILTER_REWARD_FROST", 0 } }, false },
            { "FIRE-UP! x 10", { { "STORM_FILTER_REWARD_FIRE", 0 } }, false },
            { "FIRE-UP! x 10", { { "STORM_FILTER_REWARD_FIRE", 2 } }, false },
            // The perk rows show when on and otherwise let the item rows decide.
            { "PERK-UP! (Epic) x 10, Storm Shard x 2", { { "STORM_FILTER_REWARD_SHARDS", 0 } }, true },
            { "PERK-UP! (Epic) x 10, Storm Shard x 2",
                { { "STORM_FILTER_SHOW_PERKUP", 0 }, { "STORM_FILTER_REWARD_SHARDS", 0 } }, false },
            { "PERK-UP! (Epic) x 10", { { "STORM_FILTER_SHOW_PERKUP", 0 } }, true },
            { "RE-PERK! x 30", { { "STORM_FILTER_SHOW_REPERK", 0 } }, true },
            // A legendary storm reward has no protection.
            { "Schematic: Thornhollow Rifle (Legendary), Storm Shard x 1", { { "STORM_FILTER_REWARD_SHARDS", 0 } },
                false },
        },
        [&](const QString& r) { return filter.isRewardOnName(r); });
}

// The group filter answers two questions with two sets of item keys: GROUP_FILTER_ALERT_ for alert
// rewards and GROUP_FILTERREWARD_ for mission rewards, the latter without an underscore before
// REWARD. The rarity keys serve both. Legendary gets no early pass here: "Storm Shard x 10,
// PERK-UP! (Legendary) x 4" is hidden once Perk-up and Shards are off. A legendary schematic is
// shown because no row matches it.
TEST_F(MissionFiltersTest, GroupAlertAndMissionRewardTables)
{
    GroupMissionFiltersScript filter(*prefs);
    expectTable(
        {
            { "vBucks x 100", {}, true },
            { "RE-PERK! x 30", { { "GROUP_FILTER_RARITY_RARE", 0 } }, true },
            { "RE-PERK! x 30", { { "GROUP_FILTER_SHOW_REPERK", 0 }, { "GROUP_FILTER_RARITY_RARE", 0 } }, false },
            { "PERK-UP! (Epic) x 2", { { "GROUP_FILTER_SHOW_PERKUP", 0 }, { "GROUP_FILTER_RARITY_EPIC", 0 } }, false },
            { "Hero XP x 10, Survivor (Epic)", { { "GROUP_FILTER_ALERT_HEROXP", 0 } }, false },
            { "Schematic XP x 10", { { "GROUP_FILTER_ALERT_SCHXP", 0 } }, false },
            { "Survivor XP x 10", { { "GROUP_FILTER_ALERT_SURVXP", 0 } }, false },
            { "Mini Reward Llama x 2", { { "GROUP_FILTER_ALERT_MINILLAMA", 0 } }, false },
            { "Pure Drop of Rain x 2", { { "GROUP_FILTER_ALERT_DROPS", 0 } }, false },
            { "Lightning in a Bottle x 2", { { "GROUP_FILTER_ALERT_BOTTLES", 0 } }, false },
            { "Eye of the Storm x 2", { { "GROUP_FILTER_ALERT_EYES", 0 } }, false },
            { "Storm Shard x 10, PERK-UP! (Legendary) x 4",
                { { "GROUP_FILTER_SHOW_PERKUP", 0 }, { "GROUP_FILTER_ALERT_SHARDS", 0 } }, false },
            { "Schematic: Thornhollow Rifle (Legendary)",
                { { "GROUP_FILTER_RARITY_RARE", 0 }, { "GROUP_FILTER_RARITY_EPIC", 0 } }, true },
            { "Survivor (Rare)", { { "GROUP_FILTER_RARITY_RARE", 0 } }, false },
            { "Survivor (Uncommon)", { { "GROUP_FILTER_RARITY_RARE", 0 } }, false },
            // The mission-reward keys do not govern alert rewards.
            { "Hero XP x 10", { { "GROUP_FILTERREWARD_HEROXP", 0 } }, true },
        },
        [&](const QString& r) { return filter.isAlertOnName(r); });

    // The same text can get different answers in the two tables. With Rare off, "RE-PERK! x 30" is
    // shown as an alert reward because its own toggle is on, but "RE-PERK! x 3" is hidden as a
    // mission reward, where the Rare toggle decides at once.
    expectTable(
        {
            { "Hero XP x 2400, Storm Shard x 8", { { "GROUP_FILTERREWARD_HEROXP", 0 } }, false },
            { "Hero XP x 2400, Storm Shard x 8", { { "GROUP_FILTERREWARD_SHARDS", 0 } }, true },
            { "Schematic XP x 480", { { "GROUP_FILTERREWARD_SCHXP", 0 } }, false },
            { "Survivor XP x 460", { { "GROUP_FILTERREWARD_SURVXP", 0 } }, false },
            { "Mini Reward Llama x 3", { { "GROUP_FILTERREWARD_MINILLAMA", 0 } }, false },
            { "Pure Drop of Rain x 8", { { "GROUP_FILTERREWARD_DROPS", 0 } }, false },
            { "Lightning in a Bottle x 3", { { "GROUP_FILTERREWARD_BOTTLES", 0 } }, false },
            { "Eye of the Storm x 5", { { "GROUP_FILTERREWARD_EYES", 0 } }, false },
            { "Storm Shard x 3", { { "GROUP_FILTERREWARD_SHARDS", 0 } }, false },
            { "Survivor (Epic)", { { "GROUP_FILTER_RARITY_EPIC", 0 } }, false },
            { "Survivor (Common)", { { "GROUP_FILTER_RARITY_RARE", 0 } }, false },
            // No re-perk or perk-up rows at the top of the mission-reward test.
            { "RE-PERK! x 3", { { "GROUP_FILTER_RARITY_RARE", 0 } }, false },
            { "PERK-UP! (Epic) x 2", { { "GROUP_FILTER_RARITY_EPIC", 0 } }, false },
            { "Hero XP x 10", { { "GROUP_FILTER_ALERT_HEROXP", 0 } }, true },
            { "Gold x 400", { { "GROUP_FILTER_RARITY_RARE", 0 } }, true },
        },
        [&](const QString& r) { return filter.isRewardOnName(r); });
}

TEST_F(MissionFiltersTest, ZoneTestsAndEventZones)
{
    AlertFiltersScript alerts(*prefs);
    StormAlertFiltersScript storms(*prefs);
    GroupMissionFiltersScript groups(*prefs);
    // Nothing is stored yet, so the four known zones and an event zone are all on.
    for (const char* zone : { "Stonewood", "Plankerton", "Canny Valley", "Twine Peaks", "Frostfall Event" }) {
        EXPECT_TRUE(alerts.isZoneOnName(QString::fromLatin1(zone))) << zone;
    }

    // The filters are held through their MissionFilter base, so one loop can check the zone-to-key
    // mapping of all three.
    const struct {
        MissionFilter* filter;
        const char* key;
        const char* zone;
    } cases[] = {
        { &alerts, "FILTER_ZONE_SW", "Stonewood" },
        { &alerts, "FILTER_ZONE_PL", "Plankerton" },
        { &alerts, "FILTER_ZONE_CV", "Canny Valley" },
        { &alerts, "FILTER_ZONE_TP", "Twine Peaks" },
        { &storms, "STORM_FILTER_ZONE_SW", "Stonewood" },
        { &storms, "STORM_FILTER_ZONE_PL", "Plankerton" },
        { &storms, "STORM_FILTER_ZONE_CV", "Canny Valley" },
        { &storms, "STORM_FILTER_ZONE_TP", "Twine Peaks" },
        { &groups, "GROUP_FILTERZONE_SW", "Stonewood" },
        { &groups, "GROUP_FILTERZONE_PL", "Plankerton" },
        { &groups, "GROUP_FILTERZONE_CV", "Canny Valley" },
        { &groups, "GROUP_FILTERZONE_TP", "Twine Peaks" },
    };
    for (const auto& c : cases) {
        // With a single key stored as 0, a zone mapped to the wrong key would read an absent
        // value, count as on and fail the check.
        prefs->deleteAll();
        prefs->setInt(QString::fromLatin1(c.key), 0);
        EXPECT_FALSE(c.filter->isZoneOnName(QString::fromLatin1(c.zone))) << c.key;
    }

    // Names are compared exactly; other zones follow Stonewood in alerts and storms.
    prefs->deleteAll();
    // Stonewood is switched off in all three filters, so the zones below show which of them borrow
    // its value.
    prefs->setInt(QStringLiteral("FILTER_ZONE_SW"), 0);
    prefs->setInt(QStringLiteral("STORM_FILTER_ZONE_SW"), 0);
    prefs->setInt(QStringLiteral("GROUP_FILTERZONE_SW"), 0);
    EXPECT_FALSE(alerts.isZoneOnName(QStringLiteral("Frostfall Event")));
    // The lower-case spelling is not one of the four known names, so it is handled like an event
    // zone and takes Stonewood's stored 0. The null name below goes the same way in the storm
    // filter.
    EXPECT_FALSE(alerts.isZoneOnName(QStringLiteral("stonewood")));
    EXPECT_FALSE(storms.isZoneOnName(QString()));
    EXPECT_TRUE(alerts.isZoneOnName(QStringLiteral("Plankerton")));

    // The group list always shows another zone and says so in the log.
    EXPECT_TRUE(groups.isZoneOnName(QStringLiteral("Frostfall Event")));
    // The zone name follows the colon without a blank, and the check needs that exact text.
    EXPECT_TRUE(log.has(QStringLiteral("Unable to find zone in filter:Frostfall Event")));
}

// The lists are compared whole, so a missing, extra or moved key fails. The order is the order of
// the rows, which means that reordering toggles in a filter has to be matched here.
TEST_F(MissionFiltersTest, EveryToggleHasItsKeyInPanelOrder)
{
    AlertFiltersScript alerts(*prefs);
    StormAlertFiltersScript storms(*prefs);
    GroupMissionFiltersScript groups(*prefs);
    EXPECT_EQ(alerts.toggles()->keys(),
        QStringList({ "FILTER_ZONE_SW", "FILTER_ZONE_PL", "FILTER_ZONE_CV", "FILTER_ZONE_TP", "FILTER_REWARD_SCHXP",
            "FILTER_REWARD_HEROXP", "FILTER_REWARD_SURVXP", "FILTER_REWARD_MINILLAMA", "FILTER_REWARD_DROPS",
            "FILTER_REWARD_BOTTLES", "FILTER_REWARD_EYES", "FILTER_REWARD_SHARDS", "FILTER_RARITY_RARE",
            "FILTER_RARITY_EPIC", "FILTER_SHOW_REPERK", "FILTER_SHOW_PERKUP" }));
    EXPECT_EQ(storms.toggles()->keys(),
        QStringList({ "STORM_FILTER_ZONE_SW", "STORM_FILTER_ZONE_PL", "STORM_FILTER_ZONE_CV", "STORM_FILTER_ZONE_TP",
            "STORM_FILTER_REWARD_DROPS", "STORM_FILTER_REWARD_BOTTLES", "STORM_FILTER_REWARD_EYES",
            "STORM_FILTER_REWARD_SHARDS", "STORM_FILTER_REWARD_AMP", "STORM_FILTER_REWARD_FROST",
            "STORM_FILTER_REWARD_FIRE", "STORM_FILTER_SHOW_REPERK", "STORM_FILTER_SHOW_PERKUP" }));
    EXPECT_EQ(groups.toggles()->keys(),
        QStringList({ "GROUP_FILTERZONE_SW", "GROUP_FILTERZONE_PL", "GROUP_FILTERZONE_CV", "GROUP_FILTERZONE_TP",
            "GROUP_FILTERREWARD_SCHXP", "GROUP_FILTERREWARD_HEROXP", "GROUP_FILTERREWARD_SURVXP",
            "GROUP_FILTERREWARD_MINILLAMA", "GROUP_FILTERREWARD_DROPS", "GROUP_FILTERREWARD_BOTTLES",
            "GROUP_FILTERREWARD_EYES", "GROUP_FILTERREWARD_SHARDS", "GROUP_FILTER_ALERT_SCHXP",
            "GROUP_FILTER_ALERT_HEROXP", "GROUP_FILTER_ALERT_SURVXP", "GROUP_FILTER_ALERT_MINILLAMA",
            "GROUP_FILTER_ALERT_DROPS", "GROUP_FILTER_ALERT_BOTTLES", "GROUP_FILTER_ALERT_EYES",
            "GROUP_FILTER_ALERT_SHARDS", "GROUP_FILTER_RARITY_RARE", "GROUP_FILTER_RARITY_EPIC",
            "GROUP_FILTER_SHOW_REPERK", "GROUP_FILTER_SHOW_PERKUP" }));

    // Each widget runs its own change handler, which stores 1 or 0 under that widget's key.
    for (MissionFilter* filter : std::initializer_list<MissionFilter*> { &alerts, &storms, &groups }) {
        // Changes go through the model by row, the way a widget would make them, and not through
        // the handler names used in a later test.
        FilterToggleModel& model = *filter->toggles();
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString key = model.data(model.index(row), FilterToggleModel::KeyRole).toString();
            // A row can come without a key. It has nothing to store under, so it is passed over.
            if (key.isEmpty()) {
                continue;
            }
            // Off comes first because an absent key already counts as on, so switching on alone
            // would not show that the widget changes. The default of -1 in getInt keeps a value
            // that was never written from passing as 0 or 1.
            model.toggle(row, false);
            EXPECT_EQ(prefs->getInt(key, -1), 0) << key.toStdString();
            EXPECT_FALSE(model.isChecked(key));
            model.toggle(row, true);
            EXPECT_EQ(prefs->getInt(key, -1), 1) << key.toStdString();
            EXPECT_TRUE(model.isChecked(key));
        }
    }
}

// Widgets and store are two separate states. The first refreshUI copies the store into the
// widgets, and later calls leave them alone. Code that writes a preference directly after that
// point changes what the filter answers but not what the panel shows.
TEST_F(MissionFiltersTest, WidgetsSyncFromTheStoreOncePerRun)
{
    // Both values are stored before the filter exists, which shows that construction does not read
    // them into the widgets: Hero XP is still checked until the first refresh.
    prefs->setInt(QStringLiteral("FILTER_REWARD_HEROXP"), 0);
    prefs->setInt(QStringLiteral("FILTER_ZONE_TP"), 2);
    AlertFiltersScript filter(*prefs);
    EXPECT_TRUE(filter.toggles()->isChecked(QStringLiteral("FILTER_REWARD_HEROXP"))) << "before the first sync";
    filter.refreshUI();
    EXPECT_TRUE(filter.refreshed());
    EXPECT_FALSE(filter.toggles()->isChecked(QStringLiteral("FILTER_REWARD_HEROXP")));
    // The stored 2 unchecks the widget, following the rule of the filter tests that 1 alone means
    // on. The Schematic XP key was never stored, so its widget stays checked.
    EXPECT_FALSE(filter.toggles()->isChecked(QStringLiteral("FILTER_ZONE_TP")));
    EXPECT_TRUE(filter.toggles()->isChecked(QStringLiteral("FILTER_REWARD_SCHXP")));

    // From now on widgets follow the change handlers, not the store.
    prefs->setInt(QStringLiteral("FILTER_REWARD_SCHXP"), 0);
    // The second refresh does not pick up the 0 just written, so the widget stays checked while
    // the store says off.
    filter.refreshUI();
    EXPECT_TRUE(filter.toggles()->isChecked(QStringLiteral("FILTER_REWARD_SCHXP")));
    // A change handler updates both sides, the widget and the stored value, so they agree again
    // for this key.
    EXPECT_TRUE(filter.toggled(QStringLiteral("rewardToggledHeroXP"), true));
    EXPECT_TRUE(filter.toggles()->isChecked(QStringLiteral("FILTER_REWARD_HEROXP")));
    EXPECT_EQ(prefs->getInt(QStringLiteral("FILTER_REWARD_HEROXP")), 1);
}

// The icons name the action, not the state: a collapsed panel offers the expand icon and an
// expanded one the collapse icon. Two clicks lead back to the start.
TEST_F(MissionFiltersTest, ExpandShowsWhatTheNextTapDoes)
{
    StormAlertFiltersScript filter(*prefs);
    EXPECT_FALSE(filter.expanded());
    EXPECT_TRUE(filter.showExpandIcon());
    filter.expandClicked();
    EXPECT_TRUE(filter.expanded());
    EXPECT_TRUE(filter.showCollapseIcon());
    EXPECT_FALSE(filter.showExpandIcon());
    filter.expandClicked();
    EXPECT_FALSE(filter.expanded());
    EXPECT_TRUE(filter.showExpandIcon());
}

TEST_F(MissionFiltersTest, EachChangeHandlerStoresUnderItsOwnKey)
{
    AlertFiltersScript alerts(*prefs);
    StormAlertFiltersScript storms(*prefs);
    GroupMissionFiltersScript groups(*prefs);
    // Handlers are found by name, so the spelling must match exactly, including the final "c" of
    // "rewardToggledRePerkc". In the group filter the prefix picks the key set:
    // "rewardToggledShards" stores the mission-reward key and "alertRewardToggledShards" the alert
    // key, while "alertRewardToggledEpic" stores the rarity key both tests use.
    const struct {
        MissionFilter* filter;
        const char* handler;
        const char* key;
    } cases[] = {
        { &alerts, "zoneToggledSW", "FILTER_ZONE_SW" },
        { &alerts, "rewardToggledSchXP", "FILTER_REWARD_SCHXP" },
        { &alerts, "rewardToggledRare", "FILTER_RARITY_RARE" },
        { &alerts, "rewardToggledRePerkc", "FILTER_SHOW_REPERK" },
        { &storms, "zoneToggledTP", "STORM_FILTER_ZONE_TP" },
        { &storms, "filterToggledAmp", "STORM_FILTER_REWARD_AMP" },
        { &storms, "filterToggledFrost", "STORM_FILTER_REWARD_FROST" },
        { &storms, "filterToggledFire", "STORM_FILTER_REWARD_FIRE" },
        { &storms, "rewardToggledPerkUp", "STORM_FILTER_SHOW_PERKUP" },
        { &groups, "zoneToggledCV", "GROUP_FILTERZONE_CV" },
        { &groups, "rewardToggledShards", "GROUP_FILTERREWARD_SHARDS" },
        { &groups, "alertRewardToggledShards", "GROUP_FILTER_ALERT_SHARDS" },
        { &groups, "alertRewardToggledEpic", "GROUP_FILTER_RARITY_EPIC" },
        { &groups, "alertRewardToggledRePerkc", "GROUP_FILTER_SHOW_REPERK" },
    };
    // Keys of all three filters are collected, so a handler that writes under another filter's key
    // is noticed as well.
    const QStringList everyKey = alerts.toggles()->keys() + storms.toggles()->keys() + groups.toggles()->keys();
    const auto storedKeys = [&] {
        QStringList stored;
        for (const QString& key : everyKey) {
            // Presence is tested, not the value, because a handler that switches a toggle off
            // stores 0 and that still counts as written.
            if (prefs->hasKey(key)) {
                stored << key;
            }
        }
        return stored;
    };
    for (const auto& c : cases) {
        // The store has to be empty before each handler runs. The comparison with a one-element
        // list then shows that the handler wrote its own key and none of the other filters' keys.
        prefs->deleteAll();
        EXPECT_TRUE(c.filter->toggled(QString::fromLatin1(c.handler), false)) << c.handler;
        EXPECT_EQ(storedKeys(), QStringList { QString::fromLatin1(c.key) }) << c.handler;
        EXPECT_EQ(prefs->getInt(QString::fromLatin1(c.key), -1), 0) << c.handler;
    }
    // A name a filter does not have stores nothing: the storm filter has no rarity toggles, the
    // alert filter no elemental ones.
    prefs->deleteAll();
    // For an unknown or empty name, toggled returns false and leaves the store as it was, so a
    // caller can tell a wrong name from a stored change.
    EXPECT_FALSE(storms.toggled(QStringLiteral("rewardToggledRare"), false));
    EXPECT_FALSE(alerts.toggled(QStringLiteral("filterToggledAmp"), false));
    EXPECT_FALSE(alerts.toggled(QString(), false));
    EXPECT_TRUE(storedKeys().isEmpty());
}

TEST_F(MissionFiltersTest, AZoneIsOnOnlyWhenItsStoredValueIsExactlyOne)
{
    AlertFiltersScript alerts(*prefs);
    StormAlertFiltersScript storms(*prefs);
    GroupMissionFiltersScript groups(*prefs);
    // The values 2, -1 and 10 are nonzero and still mean off. Replacing the comparison with 1 by a
    // test for nonzero would turn these zones on.
    const struct {
        int stored;
        bool on;
    } values[] = { { 1, true }, { 0, false }, { 2, false }, { -1, false }, { 10, false } };
    for (const auto& v : values) {
        for (const auto& [filter, key] :
            std::initializer_list<std::pair<MissionFilter*, const char*>> { { &alerts, "FILTER_ZONE_CV" },
                { &storms, "STORM_FILTER_ZONE_CV" }, { &groups, "GROUP_FILTERZONE_CV" } }) {
            prefs->deleteAll();
            prefs->setInt(QString::fromLatin1(key), v.stored);
            EXPECT_EQ(filter->isZoneOnName(QStringLiteral("Canny Valley")), v.on) << key << " = " << v.stored;
            // isZoneOn takes the preference key and isZoneOnName the zone's display name. Both
            // must give the same answer for the same stored value.
            EXPECT_EQ(filter->isZoneOn(QString::fromLatin1(key)), v.on) << key << " = " << v.stored;
        }
        // An event zone follows the Stonewood value by the same rule.
        prefs->deleteAll();
        // Only the Stonewood key is stored here, so the answer for the event zone can come from no
        // other stored value.
        prefs->setInt(QStringLiteral("FILTER_ZONE_SW"), v.stored);
        EXPECT_EQ(alerts.isZoneOnName(QStringLiteral("Frostfall Event")), v.on) << v.stored;
    }
    // Absent counts as on.
    prefs->deleteAll();
    EXPECT_TRUE(storms.isZoneOnName(QStringLiteral("Canny Valley")));
}
