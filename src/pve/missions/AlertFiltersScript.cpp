#include "pve/missions/AlertFiltersScript.h"

namespace lantern {
namespace {

    using Kind = RewardRule::Kind;

    const QString kSchXP = QStringLiteral("FILTER_REWARD_SCHXP");
    const QString kHeroXP = QStringLiteral("FILTER_REWARD_HEROXP");
    const QString kSurvXP = QStringLiteral("FILTER_REWARD_SURVXP");
    const QString kMiniLlama = QStringLiteral("FILTER_REWARD_MINILLAMA");
    const QString kDrops = QStringLiteral("FILTER_REWARD_DROPS");
    const QString kBottles = QStringLiteral("FILTER_REWARD_BOTTLES");
    const QString kEyes = QStringLiteral("FILTER_REWARD_EYES");
    const QString kShards = QStringLiteral("FILTER_REWARD_SHARDS");
    const QString kRare = QStringLiteral("FILTER_RARITY_RARE");
    const QString kEpic = QStringLiteral("FILTER_RARITY_EPIC");
    const QString kRePerk = QStringLiteral("FILTER_SHOW_REPERK");
    const QString kPerkUp = QStringLiteral("FILTER_SHOW_PERKUP");

    // In this order; the first matching row decides.
    const std::vector<RewardRule>& rules()
    {
        static const std::vector<RewardRule> table = {
            { Kind::AlwaysShown, { QStringLiteral("Legendary"), QStringLiteral("vBucks") }, {} },
            { Kind::ShownWhenOn, { QStringLiteral("RE-PERK") }, kRePerk },
            { Kind::ShownWhenOn, { QStringLiteral("PERK-UP") }, kPerkUp },
            { Kind::Decides, { QStringLiteral("Hero XP") }, kHeroXP },
            { Kind::Decides, { QStringLiteral("Schematic XP") }, kSchXP },
            { Kind::Decides, { QStringLiteral("Survivor XP") }, kSurvXP },
            { Kind::Decides, { QStringLiteral("Mini Reward Llama") }, kMiniLlama },
            { Kind::Decides, { QStringLiteral("Pure Drop of Rain") }, kDrops },
            { Kind::Decides, { QStringLiteral("Lightning in a Bottle") }, kBottles },
            { Kind::Decides, { QStringLiteral("Eye of the Storm") }, kEyes },
            { Kind::Decides, { QStringLiteral("Storm Shard") }, kShards },
            { Kind::Decides, { QStringLiteral("(Rare)") }, kRare },
            { Kind::Decides, { QStringLiteral("(Epic)") }, kEpic },
            { Kind::Decides, { QStringLiteral("(Uncommon)"), QStringLiteral("(Common)"), QStringLiteral("RE-PERK") },
                kRare },
        };
        return table;
    }

} // namespace

AlertFiltersScript::AlertFiltersScript(PrefStore& prefs, QObject* parent)
    : MissionFilter(prefs, QStringLiteral("Alert filters"),
        { QStringLiteral("FILTER_ZONE_SW"), QStringLiteral("FILTER_ZONE_PL"), QStringLiteral("FILTER_ZONE_CV"),
            QStringLiteral("FILTER_ZONE_TP") },
        parent)
{
    addZoneToggles();
    m_toggles.addCaption(QStringLiteral("Rewards"));
    m_toggles.addToggle(QStringLiteral("Schematic XP"), kSchXP, [this](bool on) { rewardToggledSchXP(on); });
    m_toggles.addToggle(QStringLiteral("Hero XP"), kHeroXP, [this](bool on) { rewardToggledHeroXP(on); });
    m_toggles.addToggle(QStringLiteral("Survivor XP"), kSurvXP, [this](bool on) { rewardToggledSurvXP(on); });
    m_toggles.addToggle(QStringLiteral("Mini Llama"), kMiniLlama, [this](bool on) { rewardToggledMiniLlama(on); });
    m_toggles.addToggle(QStringLiteral("Drops of Rain"), kDrops, [this](bool on) { rewardToggledDrops(on); });
    m_toggles.addToggle(
        QStringLiteral("Lightning in a Bottle"), kBottles, [this](bool on) { rewardToggledBottles(on); });
    m_toggles.addToggle(QStringLiteral("Eye of the Storm"), kEyes, [this](bool on) { rewardToggledEyes(on); });
    m_toggles.addToggle(QStringLiteral("Storm Shards"), kShards, [this](bool on) { rewardToggledShards(on); });
    m_toggles.addCaption(QStringLiteral("Rarity and perks"));
    m_toggles.addToggle(QStringLiteral("Rare, Uncommon, Common"), kRare, [this](bool on) { rewardToggledRare(on); });
    m_toggles.addToggle(QStringLiteral("Epic"), kEpic, [this](bool on) { rewardToggledEpic(on); });
    m_toggles.addToggle(QStringLiteral("Re-perk"), kRePerk, [this](bool on) { rewardToggledRePerkc(on); });
    m_toggles.addToggle(QStringLiteral("Perk-up"), kPerkUp, [this](bool on) { rewardToggledPerkUp(on); });
}

bool AlertFiltersScript::isRewardOnName(const QString& rewards) const
{
    return passes(rewards, rules());
}

bool AlertFiltersScript::isOtherZoneOn(const QString&) const
{
    return isZoneOn(zoneKeys().stonewood);
}

void AlertFiltersScript::rewardToggledSchXP(bool on)
{
    setRewardEnabled(kSchXP, on);
}
void AlertFiltersScript::rewardToggledHeroXP(bool on)
{
    setRewardEnabled(kHeroXP, on);
}
void AlertFiltersScript::rewardToggledSurvXP(bool on)
{
    setRewardEnabled(kSurvXP, on);
}
void AlertFiltersScript::rewardToggledMiniLlama(bool on)
{
    setRewardEnabled(kMiniLlama, on);
}
void AlertFiltersScript::rewardToggledDrops(bool on)
{
    setRewardEnabled(kDrops, on);
}
void AlertFiltersScript::rewardToggledBottles(bool on)
{
    setRewardEnabled(kBottles, on);
}
void AlertFiltersScript::rewardToggledEyes(bool on)
{
    setRewardEnabled(kEyes, on);
}
void AlertFiltersScript::rewardToggledShards(bool on)
{
    setRewardEnabled(kShards, on);
}
void AlertFiltersScript::rewardToggledRare(bool on)
{
    setRewardEnabled(kRare, on);
}
void AlertFiltersScript::rewardToggledEpic(bool on)
{
    setRewardEnabled(kEpic, on);
}
void AlertFiltersScript::rewardToggledRePerkc(bool on)
{
    setRewardEnabled(kRePerk, on);
}
void AlertFiltersScript::rewardToggledPerkUp(bool on)
{
    setRewardEnabled(kPerkUp, on);
}

} // namespace lantern
