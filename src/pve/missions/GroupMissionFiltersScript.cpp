#include "pve/missions/GroupMissionFiltersScript.h"

#include "platform/Log.h"

namespace lantern {
namespace {

    using Kind = RewardRule::Kind;

    /// The keys of the eight item toggles of one reward kind (mission or alert rewards).
    struct ItemKeys {
        QString heroXP, schXP, survXP, miniLlama, drops, bottles, eyes, shards;
    };

    const ItemKeys kMissionKeys {
        QStringLiteral("GROUP_FILTERREWARD_HEROXP"),
        QStringLiteral("GROUP_FILTERREWARD_SCHXP"),
        QStringLiteral("GROUP_FILTERREWARD_SURVXP"),
        QStringLiteral("GROUP_FILTERREWARD_MINILLAMA"),
        QStringLiteral("GROUP_FILTERREWARD_DROPS"),
        QStringLiteral("GROUP_FILTERREWARD_BOTTLES"),
        QStringLiteral("GROUP_FILTERREWARD_EYES"),
        QStringLiteral("GROUP_FILTERREWARD_SHARDS"),
    };
    const ItemKeys kAlertKeys {
        QStringLiteral("GROUP_FILTER_ALERT_HEROXP"),
        QStringLiteral("GROUP_FILTER_ALERT_SCHXP"),
        QStringLiteral("GROUP_FILTER_ALERT_SURVXP"),
        QStringLiteral("GROUP_FILTER_ALERT_MINILLAMA"),
        QStringLiteral("GROUP_FILTER_ALERT_DROPS"),
        QStringLiteral("GROUP_FILTER_ALERT_BOTTLES"),
        QStringLiteral("GROUP_FILTER_ALERT_EYES"),
        QStringLiteral("GROUP_FILTER_ALERT_SHARDS"),
    };
    const QString kRare = QStringLiteral("GROUP_FILTER_RARITY_RARE");
    const QString kEpic = QStringLiteral("GROUP_FILTER_RARITY_EPIC");
    const QString kRePerk = QStringLiteral("GROUP_FILTER_SHOW_REPERK");
    const QString kPerkUp = QStringLiteral("GROUP_FILTER_SHOW_PERKUP");

    // The item and rarity rows both tests share, in this order.
    void appendItemRules(std::vector<RewardRule>& table, const ItemKeys& keys)
    {
        table.push_back({ Kind::Decides, { QStringLiteral("Hero XP") }, keys.heroXP });
        table.push_back({ Kind::Decides, { QStringLiteral("Schematic XP") }, keys.schXP });
        table.push_back({ Kind::Decides, { QStringLiteral("Survivor XP") }, keys.survXP });
        table.push_back({ Kind::Decides, { QStringLiteral("Mini Reward Llama") }, keys.miniLlama });
        table.push_back({ Kind::Decides, { QStringLiteral("Pure Drop of Rain") }, keys.drops });
        table.push_back({ Kind::Decides, { QStringLiteral("Lightning in a Bottle") }, keys.bottles });
        table.push_back({ Kind::Decides, { QStringLiteral("Eye of the Storm") }, keys.eyes });
        table.push_back({ Kind::Decides, { QStringLiteral("Storm Shard") }, keys.shards });
        table.push_back({ Kind::Decides, { QStringLiteral("(Rare)") }, kRare });
        table.push_back({ Kind::Decides, { QStringLiteral("(Epic)") }, kEpic });
        table.push_back({ Kind::Decides,
            { QStringLiteral("(Uncommon)"), QStringLiteral("(Common)"), QStringLiteral("RE-PERK") }, kRare });
    }

    const std::vector<RewardRule>& missionRules()
    {
        static const std::vector<RewardRule> table = [] {
            std::vector<RewardRule> t;
            appendItemRules(t, kMissionKeys);
            return t;
        }();
        return table;
    }

    const std::vector<RewardRule>& alertRules()
    {
        static const std::vector<RewardRule> table = [] {
            std::vector<RewardRule> t {
                { Kind::ShownWhenOn, { QStringLiteral("RE-PERK") }, kRePerk },
                { Kind::ShownWhenOn, { QStringLiteral("PERK-UP") }, kPerkUp },
            };
            appendItemRules(t, kAlertKeys);
            return t;
        }();
        return table;
    }

} // namespace

GroupMissionFiltersScript::GroupMissionFiltersScript(PrefStore& prefs, QObject* parent)
    : MissionFilter(prefs, QStringLiteral("Group mission filters"),
        { QStringLiteral("GROUP_FILTERZONE_SW"), QStringLiteral("GROUP_FILTERZONE_PL"),
            QStringLiteral("GROUP_FILTERZONE_CV"), QStringLiteral("GROUP_FILTERZONE_TP") },
        parent)
{
    addZoneToggles();
    m_toggles.addCaption(QStringLiteral("Mission rewards"));
    m_toggles.addToggle(
        QStringLiteral("Schematic XP"), kMissionKeys.schXP, [this](bool on) { rewardToggledSchXP(on); });
    m_toggles.addToggle(QStringLiteral("Hero XP"), kMissionKeys.heroXP, [this](bool on) { rewardToggledHeroXP(on); });
    m_toggles.addToggle(
        QStringLiteral("Survivor XP"), kMissionKeys.survXP, [this](bool on) { rewardToggledSurvXP(on); });
    m_toggles.addToggle(
        QStringLiteral("Mini Llama"), kMissionKeys.miniLlama, [this](bool on) { rewardToggledMiniLlama(on); });
    m_toggles.addToggle(
        QStringLiteral("Drops of Rain"), kMissionKeys.drops, [this](bool on) { rewardToggledDrops(on); });
    m_toggles.addToggle(
        QStringLiteral("Lightning in a Bottle"), kMissionKeys.bottles, [this](bool on) { rewardToggledBottles(on); });
    m_toggles.addToggle(
        QStringLiteral("Eye of the Storm"), kMissionKeys.eyes, [this](bool on) { rewardToggledEyes(on); });
    m_toggles.addToggle(
        QStringLiteral("Storm Shards"), kMissionKeys.shards, [this](bool on) { rewardToggledShards(on); });
    m_toggles.addCaption(QStringLiteral("Alert rewards"));
    m_toggles.addToggle(
        QStringLiteral("Schematic XP"), kAlertKeys.schXP, [this](bool on) { alertRewardToggledSchXP(on); });
    m_toggles.addToggle(
        QStringLiteral("Hero XP"), kAlertKeys.heroXP, [this](bool on) { alertRewardToggledHeroXP(on); });
    m_toggles.addToggle(
        QStringLiteral("Survivor XP"), kAlertKeys.survXP, [this](bool on) { alertRewardToggledSurvXP(on); });
    m_toggles.addToggle(
        QStringLiteral("Mini Llama"), kAlertKeys.miniLlama, [this](bool on) { alertRewardToggledMiniLlama(on); });
    m_toggles.addToggle(
        QStringLiteral("Drops of Rain"), kAlertKeys.drops, [this](bool on) { alertRewardToggledDrops(on); });
    m_toggles.addToggle(QStringLiteral("Lightning in a Bottle"), kAlertKeys.bottles,
        [this](bool on) { alertRewardToggledBottles(on); });
    m_toggles.addToggle(
        QStringLiteral("Eye of the Storm"), kAlertKeys.eyes, [this](bool on) { alertRewardToggledEyes(on); });
    m_toggles.addToggle(
        QStringLiteral("Storm Shards"), kAlertKeys.shards, [this](bool on) { alertRewardToggledShards(on); });
    m_toggles.addCaption(QStringLiteral("Rarity and perks"));
    m_toggles.addToggle(
        QStringLiteral("Rare, Uncommon, Common"), kRare, [this](bool on) { alertRewardToggledRare(on); });
    m_toggles.addToggle(QStringLiteral("Epic"), kEpic, [this](bool on) { alertRewardToggledEpic(on); });
    m_toggles.addToggle(QStringLiteral("Re-perk"), kRePerk, [this](bool on) { alertRewardToggledRePerkc(on); });
    m_toggles.addToggle(QStringLiteral("Perk-up"), kPerkUp, [this](bool on) { alertRewardToggledPerkUp(on); });
}

bool GroupMissionFiltersScript::isRewardOnName(const QString& rewards) const
{
    return passes(rewards, missionRules());
}

bool GroupMissionFiltersScript::isAlertOnName(const QString& rewards) const
{
    return passes(rewards, alertRules());
}

bool GroupMissionFiltersScript::isOtherZoneOn(const QString& zoneName) const
{
    Log::warning(QStringLiteral("missions"), QStringLiteral("Unable to find zone in filter:") + zoneName);
    return true;
}

void GroupMissionFiltersScript::rewardToggledSchXP(bool on)
{
    setRewardEnabled(kMissionKeys.schXP, on);
}
void GroupMissionFiltersScript::rewardToggledHeroXP(bool on)
{
    setRewardEnabled(kMissionKeys.heroXP, on);
}
void GroupMissionFiltersScript::rewardToggledSurvXP(bool on)
{
    setRewardEnabled(kMissionKeys.survXP, on);
}
void GroupMissionFiltersScript::rewardToggledMiniLlama(bool on)
{
    setRewardEnabled(kMissionKeys.miniLlama, on);
}
void GroupMissionFiltersScript::rewardToggledDrops(bool on)
{
    setRewardEnabled(kMissionKeys.drops, on);
}
void GroupMissionFiltersScript::rewardToggledBottles(bool on)
{
    setRewardEnabled(kMissionKeys.bottles, on);
}
void GroupMissionFiltersScript::rewardToggledEyes(bool on)
{
    setRewardEnabled(kMissionKeys.eyes, on);
}
void GroupMissionFiltersScript::rewardToggledShards(bool on)
{
    setRewardEnabled(kMissionKeys.shards, on);
}
void GroupMissionFiltersScript::alertRewardToggledSchXP(bool on)
{
    setRewardEnabled(kAlertKeys.schXP, on);
}
void GroupMissionFiltersScript::alertRewardToggledHeroXP(bool on)
{
    setRewardEnabled(kAlertKeys.heroXP, on);
}
void GroupMissionFiltersScript::alertRewardToggledSurvXP(bool on)
{
    setRewardEnabled(kAlertKeys.survXP, on);
}
void GroupMissionFiltersScript::alertRewardToggledMiniLlama(bool on)
{
    setRewardEnabled(kAlertKeys.miniLlama, on);
}
void GroupMissionFiltersScript::alertRewardToggledDrops(bool on)
{
    setRewardEnabled(kAlertKeys.drops, on);
}
void GroupMissionFiltersScript::alertRewardToggledBottles(bool on)
{
    setRewardEnabled(kAlertKeys.bottles, on);
}
void GroupMissionFiltersScript::alertRewardToggledEyes(bool on)
{
    setRewardEnabled(kAlertKeys.eyes, on);
}
void GroupMissionFiltersScript::alertRewardToggledShards(bool on)
{
    setRewardEnabled(kAlertKeys.shards, on);
}
void GroupMissionFiltersScript::alertRewardToggledRare(bool on)
{
    setRewardEnabled(kRare, on);
}
void GroupMissionFiltersScript::alertRewardToggledEpic(bool on)
{
    setRewardEnabled(kEpic, on);
}
void GroupMissionFiltersScript::alertRewardToggledRePerkc(bool on)
{
    setRewardEnabled(kRePerk, on);
}
void GroupMissionFiltersScript::alertRewardToggledPerkUp(bool on)
{
    setRewardEnabled(kPerkUp, on);
}

} // namespace lantern
