/*
 * Supplies the data that makes the general mission filter work for alerts: the zone keys, the
 * toggle rows with their headings, and the ordered reward rules. The constructor hands this table
 * to `MissionFilter` with the preference store, and no filtering is done here. Toggles and rules
 * meet only through the preference key, so a key has to be spelled the same in both lists.
 */
#include "pve/missions/AlertFiltersScript.h"

namespace lantern {

// The table is a function-local static, built on the first call and shared by all later ones, so
// the returned reference stays valid while the program runs.
const MissionFilterTable& AlertFiltersScript::alertTable()
{
    using Kind = RewardRule::Kind;
    // Rows with an empty key are headings. The label of a toggle is separate from the texts in the
    // rules: "Mini Llama" is the toggle for "Mini Reward Llama". Rule order matters, as the rows
    // for named rewards come before those for rarities: a reward that fits both "Hero XP" and
    // "(Rare)" is settled by FILTER_REWARD_HEROXP. "RE-PERK" stands in two rules, first under its
    // own key and last under FILTER_RARITY_RARE, which also covers the uncommon and common texts.
    // The "Legendary" and "vBucks" rule has no key, so no toggle belongs to it.
    static const MissionFilterTable table {
        QStringLiteral("Alert filters"),
        { QStringLiteral("FILTER_ZONE_SW"), QStringLiteral("FILTER_ZONE_PL"), QStringLiteral("FILTER_ZONE_CV"),
            QStringLiteral("FILTER_ZONE_TP") },
        MissionFilterTable::OtherZones::FollowStonewood,
        {
            { QStringLiteral("Rewards"), {}, {} },
            { QStringLiteral("Schematic XP"), QStringLiteral("FILTER_REWARD_SCHXP"),
                QStringLiteral("rewardToggledSchXP") },
            { QStringLiteral("Hero XP"), QStringLiteral("FILTER_REWARD_HEROXP"),
                QStringLiteral("rewardToggledHeroXP") },
            { QStringLiteral("Survivor XP"), QStringLiteral("FILTER_REWARD_SURVXP"),
                QStringLiteral("rewardToggledSurvXP") },
            { QStringLiteral("Mini Llama"), QStringLiteral("FILTER_REWARD_MINILLAMA"),
                QStringLiteral("rewardToggledMiniLlama") },
            { QStringLiteral("Drops of Rain"), QStringLiteral("FILTER_REWARD_DROPS"),
                QStringLiteral("rewardToggledDrops") },
            { QStringLiteral("Lightning in a Bottle"), QStringLiteral("FILTER_REWARD_BOTTLES"),
                QStringLiteral("rewardToggledBottles") },
            { QStringLiteral("Eye of the Storm"), QStringLiteral("FILTER_REWARD_EYES"),
                QStringLiteral("rewardToggledEyes") },
            { QStringLiteral("Storm Shards"), QStringLiteral("FILTER_REWARD_SHARDS"),
                QStringLiteral("rewardToggledShards") },
            { QStringLiteral("Rarity and perks"), {}, {} },
            { QStringLiteral("Rare, Uncommon, Common"), QStringLiteral("FILTER_RARITY_RARE"),
                QStringLiteral("rewardToggledRare") },
            { QStringLiteral("Epic"), QStringLiteral("FILTER_RARITY_EPIC"), QStringLiteral("rewardToggledEpic") },
            { QStringLiteral("Re-perk"), QStringLiteral("FILTER_SHOW_REPERK"), QStringLiteral("rewardToggledRePerkc") },
            { QStringLiteral("Perk-up"), QStringLiteral("FILTER_SHOW_PERKUP"), QStringLiteral("rewardToggledPerkUp") },
        },
        // In this order; the first matching row decides.
        {
            { Kind::AlwaysShown, { QStringLiteral("Legendary"), QStringLiteral("vBucks") }, {} },
            { Kind::ShownWhenOn, { QStringLiteral("RE-PERK") }, QStringLiteral("FILTER_SHOW_REPERK") },
            { Kind::ShownWhenOn, { QStringLiteral("PERK-UP") }, QStringLiteral("FILTER_SHOW_PERKUP") },
            { Kind::Decides, { QStringLiteral("Hero XP") }, QStringLiteral("FILTER_REWARD_HEROXP") },
            { Kind::Decides, { QStringLiteral("Schematic XP") }, QStringLiteral("FILTER_REWARD_SCHXP") },
            { Kind::Decides, { QStringLiteral("Survivor XP") }, QStringLiteral("FILTER_REWARD_SURVXP") },
            { Kind::Decides, { QStringLiteral("Mini Reward Llama") }, QStringLiteral("FILTER_REWARD_MINILLAMA") },
            { Kind::Decides, { QStringLiteral("Pure Drop of Rain") }, QStringLiteral("FILTER_REWARD_DROPS") },
            { Kind::Decides, { QStringLiteral("Lightning in a Bottle") }, QStringLiteral("FILTER_REWARD_BOTTLES") },
            { Kind::Decides, { QStringLiteral("Eye of the Storm") }, QStringLiteral("FILTER_REWARD_EYES") },
            { Kind::Decides, { QStringLiteral("Storm Shard") }, QStringLiteral("FILTER_REWARD_SHARDS") },
            { Kind::Decides, { QStringLiteral("(Rare)") }, QStringLiteral("FILTER_RARITY_RARE") },
            { Kind::Decides, { QStringLiteral("(Epic)") }, QStringLiteral("FILTER_RARITY_EPIC") },
            { Kind::Decides, { QStringLiteral("(Uncommon)"), QStringLiteral("(Common)"), QStringLiteral("RE-PERK") },
                QStringLiteral("FILTER_RARITY_RARE") },
        },
        {},
    };
    return table;
}

// The table can be passed while the base is being constructed because `alertTable` is static and
// needs no member of this object.
AlertFiltersScript::AlertFiltersScript(PrefStore& prefs, QObject* parent)
    : MissionFilter(prefs, alertTable(), parent)
{
}

} // namespace lantern
