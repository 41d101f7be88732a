/*
 * Defines storm missions for the shared MissionFilter purely as data: zone keys, a list of headed
 * toggles, and rules that match reward texts to preferences. The toggle list and the rule list are
 * joined only by their preference key strings. The constructor hands the table to the base class,
 * and this class adds no filtering code of its own.
 */
#include "pve/missions/StormAlertFiltersScript.h"

namespace lantern {

// Built once, on the first call, and kept until the program ends, so every filter gets the same
// table and a reference to it stays valid for as long as a filter could need it.
const MissionFilterTable& StormAlertFiltersScript::stormTable()
{
    using Kind = RewardRule::Kind;
    // Each of the nine toggles with a key has one rule under the same key, so a key changed on one
    // side only would cut the switch off from its reward. Labels and rule texts are separate: the
    // toggle "Storm Shards" and the rule text "Storm Shard" meet only through
    // STORM_FILTER_REWARD_SHARDS. "Rewards" and "Perks" carry no key and stand ahead of the
    // toggles they head.
    static const MissionFilterTable table {
        QStringLiteral("Storm filters"),
        { QStringLiteral("STORM_FILTER_ZONE_SW"), QStringLiteral("STORM_FILTER_ZONE_PL"),
            QStringLiteral("STORM_FILTER_ZONE_CV"), QStringLiteral("STORM_FILTER_ZONE_TP") },
        MissionFilterTable::OtherZones::FollowStonewood,
        {
            { QStringLiteral("Rewards"), {}, {} },
            { QStringLiteral("Drops of Rain"), QStringLiteral("STORM_FILTER_REWARD_DROPS"),
                QStringLiteral("rewardToggledDrops") },
            { QStringLiteral("Lightning in a Bottle"), QStringLiteral("STORM_FILTER_REWARD_BOTTLES"),
                QStringLiteral("rewardToggledBottles") },
            { QStringLiteral("Eye of the Storm"), QStringLiteral("STORM_FILTER_REWARD_EYES"),
                QStringLiteral("rewardToggledEyes") },
            { QStringLiteral("Storm Shards"), QStringLiteral("STORM_FILTER_REWARD_SHARDS"),
                QStringLiteral("rewardToggledShards") },
            { QStringLiteral("Perks"), {}, {} },
            { QStringLiteral("Amp-up"), QStringLiteral("STORM_FILTER_REWARD_AMP"), QStringLiteral("filterToggledAmp") },
            { QStringLiteral("Frost-up"), QStringLiteral("STORM_FILTER_REWARD_FROST"),
                QStringLiteral("filterToggledFrost") },
            { QStringLiteral("Fire-up"), QStringLiteral("STORM_FILTER_REWARD_FIRE"),
                QStringLiteral("filterToggledFire") },
            { QStringLiteral("Re-perk"), QStringLiteral("STORM_FILTER_SHOW_REPERK"),
                QStringLiteral("rewardToggledRePerkc") },
            { QStringLiteral("Perk-up"), QStringLiteral("STORM_FILTER_SHOW_PERKUP"),
                QStringLiteral("rewardToggledPerkUp") },
        },
        // In this order; the first matching row decides.
        {
            { Kind::ShownWhenOn, { QStringLiteral("RE-PERK") }, QStringLiteral("STORM_FILTER_SHOW_REPERK") },
            { Kind::ShownWhenOn, { QStringLiteral("PERK-UP") }, QStringLiteral("STORM_FILTER_SHOW_PERKUP") },
            { Kind::Decides, { QStringLiteral("Pure Drop of Rain") }, QStringLiteral("STORM_FILTER_REWARD_DROPS") },
            { Kind::Decides, { QStringLiteral("Lightning in a Bottle") },
                QStringLiteral("STORM_FILTER_REWARD_BOTTLES") },
            { Kind::Decides, { QStringLiteral("Eye of the Storm") }, QStringLiteral("STORM_FILTER_REWARD_EYES") },
            { Kind::Decides, { QStringLiteral("Storm Shard") }, QStringLiteral("STORM_FILTER_REWARD_SHARDS") },
            { Kind::Decides, { QStringLiteral("AMP-UP!") }, QStringLiteral("STORM_FILTER_REWARD_AMP") },
            { Kind::Decides, { QStringLiteral("FROST-UP!") }, QStringLiteral("STORM_FILTER_REWARD_FROST") },
            { Kind::Decides, { QStringLiteral("FIRE-UP!") }, QStringLiteral("STORM_FILTER_REWARD_FIRE") },
        },
        {},
    };
    return table;
}

// stormTable() has to be static, because it is called to build the base class, before this object
// exists.
StormAlertFiltersScript::StormAlertFiltersScript(PrefStore& prefs, QObject* parent)
    : MissionFilter(prefs, stormTable(), parent)
{
}

} // namespace lantern
