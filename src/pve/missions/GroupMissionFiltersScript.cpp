/*
 * Defines the data that sets up the general mission filter for group missions: four zone keys, the
 * rows of the toggle panel, and two ordered rule lists that link reward texts to toggle keys. The
 * constructor hands this table to the base class, which does the filtering; isAlertOnName passes
 * the alert list to it, and the other list serves the mission's own rewards. Panel rows and rules
 * meet only through the key strings, so a key has to be spelled the same in both. Item keys differ
 * between the two lists, while the rarity keys are shared.
 */
#include "pve/missions/GroupMissionFiltersScript.h"

namespace lantern {
namespace {

    using Kind = RewardRule::Kind;

    // These four keys are used in the panel rows as well as in the rules, so naming them once
    // keeps both sides equal. They are built at program start and groupTable() copies them on its
    // first call, so that call must not come from the initialiser of a global in another source
    // file, which may run earlier.
    const QString kRare = QStringLiteral("GROUP_FILTER_RARITY_RARE");
    const QString kEpic = QStringLiteral("GROUP_FILTER_RARITY_EPIC");
    const QString kRePerk = QStringLiteral("GROUP_FILTER_SHOW_REPERK");
    const QString kPerkUp = QStringLiteral("GROUP_FILTER_SHOW_PERKUP");

    /// The rows both tests share after the item rows: the rarities, with re-perk counted as Rare.
    std::vector<RewardRule> withRarityRules(std::vector<RewardRule> rules)
    {
        // The rarities go in at the end, so the item rows keep their places ahead of them. With 8
        // rows passed in, the mission list ends up with 11 rules; with 10, the alert list has 13.
        rules.push_back({ Kind::Decides, { QStringLiteral("(Rare)") }, kRare });
        rules.push_back({ Kind::Decides, { QStringLiteral("(Epic)") }, kEpic });
        // Uncommon, Common and re-perk follow the Rare key here. In the mission list this is the
        // one row that names RE-PERK; the alert list also has an earlier row for it with its own
        // key.
        rules.push_back({ Kind::Decides,
            { QStringLiteral("(Uncommon)"), QStringLiteral("(Common)"), QStringLiteral("RE-PERK") }, kRare });
        return rules;
    }

} // namespace

// The same item has one key per side: Hero XP among the mission's own rewards is tied to
// GROUP_FILTERREWARD_HEROXP, among the alert rewards to GROUP_FILTER_ALERT_HEROXP, so the two can
// be switched apart. A reward marked (Epic) is tied to the one Epic key on either side.
const MissionFilterTable& GroupMissionFiltersScript::groupTable()
{
    // The entries are positional: zones, treatment of other zones, panel rows, mission rules,
    // alert rules. Both rule lists have the same type, so exchanging them would still compile but
    // swap the two tests. Panel labels need not match the rule texts: the label Mini Llama and the
    // rule text Mini Reward Llama meet through their key. Rows with an empty key are captions, 3
    // beside 20 toggles.
    static const MissionFilterTable table {
        QStringLiteral("Group mission filters"),
        { QStringLiteral("GROUP_FILTERZONE_SW"), QStringLiteral("GROUP_FILTERZONE_PL"),
            QStringLiteral("GROUP_FILTERZONE_CV"), QStringLiteral("GROUP_FILTERZONE_TP") },
        MissionFilterTable::OtherZones::ShownWithWarning,
        {
            { QStringLiteral("Mission rewards"), {}, {} },
            { QStringLiteral("Schematic XP"), QStringLiteral("GROUP_FILTERREWARD_SCHXP"),
                QStringLiteral("rewardToggledSchXP") },
            { QStringLiteral("Hero XP"), QStringLiteral("GROUP_FILTERREWARD_HEROXP"),
                QStringLiteral("rewardToggledHeroXP") },
            { QStringLiteral("Survivor XP"), QStringLiteral("GROUP_FILTERREWARD_SURVXP"),
                QStringLiteral("rewardToggledSurvXP") },
            { QStringLiteral("Mini Llama"), QStringLiteral("GROUP_FILTERREWARD_MINILLAMA"),
                QStringLiteral("rewardToggledMiniLlama") },
            { QStringLiteral("Drops of Rain"), QStringLiteral("GROUP_FILTERREWARD_DROPS"),
                QStringLiteral("rewardToggledDrops") },
            { QStringLiteral("Lightning in a Bottle"), QStringLiteral("GROUP_FILTERREWARD_BOTTLES"),
                QStringLiteral("rewardToggledBottles") },
            { QStringLiteral("Eye of the Storm"), QStringLiteral("GROUP_FILTERREWARD_EYES"),
                QStringLiteral("rewardToggledEyes") },
            { QStringLiteral("Storm Shards"), QStringLiteral("GROUP_FILTERREWARD_SHARDS"),
                QStringLiteral("rewardToggledShards") },
            { QStringLiteral("Alert rewards"), {}, {} },
            { QStringLiteral("Schematic XP"), QStringLiteral("GROUP_FILTER_ALERT_SCHXP"),
                QStringLiteral("alertRewardToggledSchXP") },
            { QStringLiteral("Hero XP"), QStringLiteral("GROUP_FILTER_ALERT_HEROXP"),
                QStringLiteral("alertRewardToggledHeroXP") },
            { QStringLiteral("Survivor XP"), QStringLiteral("GROUP_FILTER_ALERT_SURVXP"),
                QStringLiteral("alertRewardToggledSurvXP") },
            { QStringLiteral("Mini Llama"), QStringLiteral("GROUP_FILTER_ALERT_MINILLAMA"),
                QStringLiteral("alertRewardToggledMiniLlama") },
            { QStringLiteral("Drops of Rain"), QStringLiteral("GROUP_FILTER_ALERT_DROPS"),
                QStringLiteral("alertRewardToggledDrops") },
            { QStringLiteral("Lightning in a Bottle"), QStringLiteral("GROUP_FILTER_ALERT_BOTTLES"),
                QStringLiteral("alertRewardToggledBottles") },
            { QStringLiteral("Eye of the Storm"), QStringLiteral("GROUP_FILTER_ALERT_EYES"),
                QStringLiteral("alertRewardToggledEyes") },
            { QStringLiteral("Storm Shards"), QStringLiteral("GROUP_FILTER_ALERT_SHARDS"),
                QStringLiteral("alertRewardToggledShards") },
            { QStringLiteral("Rarity and perks"), {}, {} },
            { QStringLiteral("Rare, Uncommon, Common"), kRare, QStringLiteral("alertRewardToggledRare") },
            { QStringLiteral("Epic"), kEpic, QStringLiteral("alertRewardToggledEpic") },
            { QStringLiteral("Re-perk"), kRePerk, QStringLiteral("alertRewardToggledRePerkc") },
            { QStringLiteral("Perk-up"), kPerkUp, QStringLiteral("alertRewardToggledPerkUp") },
        },
        // The mission's own rewards: no re-perk or perk-up rows at the top.
        withRarityRules({
            { Kind::Decides, { QStringLiteral("Hero XP") }, QStringLiteral("GROUP_FILTERREWARD_HEROXP") },
            { Kind::Decides, { QStringLiteral("Schematic XP") }, QStringLiteral("GROUP_FILTERREWARD_SCHXP") },
            { Kind::Decides, { QStringLiteral("Survivor XP") }, QStringLiteral("GROUP_FILTERREWARD_SURVXP") },
            { Kind::Decides, { QStringLiteral("Mini Reward Llama") }, QStringLiteral("GROUP_FILTERREWARD_MINILLAMA") },
            { Kind::Decides, { QStringLiteral("Pure Drop of Rain") }, QStringLiteral("GROUP_FILTERREWARD_DROPS") },
            { Kind::Decides, { QStringLiteral("Lightning in a Bottle") },
                QStringLiteral("GROUP_FILTERREWARD_BOTTLES") },
            { Kind::Decides, { QStringLiteral("Eye of the Storm") }, QStringLiteral("GROUP_FILTERREWARD_EYES") },
            { Kind::Decides, { QStringLiteral("Storm Shard") }, QStringLiteral("GROUP_FILTERREWARD_SHARDS") },
        }),
        // The alert rewards.
        withRarityRules({
            { Kind::ShownWhenOn, { QStringLiteral("RE-PERK") }, kRePerk },
            { Kind::ShownWhenOn, { QStringLiteral("PERK-UP") }, kPerkUp },
            { Kind::Decides, { QStringLiteral("Hero XP") }, QStringLiteral("GROUP_FILTER_ALERT_HEROXP") },
            { Kind::Decides, { QStringLiteral("Schematic XP") }, QStringLiteral("GROUP_FILTER_ALERT_SCHXP") },
            { Kind::Decides, { QStringLiteral("Survivor XP") }, QStringLiteral("GROUP_FILTER_ALERT_SURVXP") },
            { Kind::Decides, { QStringLiteral("Mini Reward Llama") }, QStringLiteral("GROUP_FILTER_ALERT_MINILLAMA") },
            { Kind::Decides, { QStringLiteral("Pure Drop of Rain") }, QStringLiteral("GROUP_FILTER_ALERT_DROPS") },
            { Kind::Decides, { QStringLiteral("Lightning in a Bottle") },
                QStringLiteral("GROUP_FILTER_ALERT_BOTTLES") },
            { Kind::Decides, { QStringLiteral("Eye of the Storm") }, QStringLiteral("GROUP_FILTER_ALERT_EYES") },
            { Kind::Decides, { QStringLiteral("Storm Shard") }, QStringLiteral("GROUP_FILTER_ALERT_SHARDS") },
        }),
    };
    // Built on the first call and shared by later ones, so the reference stays good until program
    // exit.
    return table;
}

// groupTable() is static, so it can be called here before the base part of this object exists.
GroupMissionFiltersScript::GroupMissionFiltersScript(PrefStore& prefs, QObject* parent)
    : MissionFilter(prefs, groupTable(), parent)
{
}

} // namespace lantern
