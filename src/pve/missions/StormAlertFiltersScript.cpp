#include "pve/missions/StormAlertFiltersScript.h"

namespace lantern {
namespace {

    using Kind = RewardRule::Kind;

    const QString kDrops = QStringLiteral("STORM_FILTER_REWARD_DROPS");
    const QString kBottles = QStringLiteral("STORM_FILTER_REWARD_BOTTLES");
    const QString kEyes = QStringLiteral("STORM_FILTER_REWARD_EYES");
    const QString kShards = QStringLiteral("STORM_FILTER_REWARD_SHARDS");
    const QString kAmp = QStringLiteral("STORM_FILTER_REWARD_AMP");
    const QString kFrost = QStringLiteral("STORM_FILTER_REWARD_FROST");
    const QString kFire = QStringLiteral("STORM_FILTER_REWARD_FIRE");
    const QString kRePerk = QStringLiteral("STORM_FILTER_SHOW_REPERK");
    const QString kPerkUp = QStringLiteral("STORM_FILTER_SHOW_PERKUP");

    // In this order; the first matching row decides.
    const std::vector<RewardRule>& rules()
    {
        static const std::vector<RewardRule> table = {
            { Kind::ShownWhenOn, { QStringLiteral("RE-PERK") }, kRePerk },
            { Kind::ShownWhenOn, { QStringLiteral("PERK-UP") }, kPerkUp },
            { Kind::Decides, { QStringLiteral("Pure Drop of Rain") }, kDrops },
            { Kind::Decides, { QStringLiteral("Lightning in a Bottle") }, kBottles },
            { Kind::Decides, { QStringLiteral("Eye of the Storm") }, kEyes },
            { Kind::Decides, { QStringLiteral("Storm Shard") }, kShards },
            { Kind::Decides, { QStringLiteral("AMP-UP!") }, kAmp },
            { Kind::Decides, { QStringLiteral("FROST-UP!") }, kFrost },
            { Kind::Decides, { QStringLiteral("FIRE-UP!") }, kFire },
        };
        return table;
    }

} // namespace

StormAlertFiltersScript::StormAlertFiltersScript(PrefStore& prefs, QObject* parent)
    : MissionFilter(prefs, QStringLiteral("Storm filters"),
        { QStringLiteral("STORM_FILTER_ZONE_SW"), QStringLiteral("STORM_FILTER_ZONE_PL"),
            QStringLiteral("STORM_FILTER_ZONE_CV"), QStringLiteral("STORM_FILTER_ZONE_TP") },
        parent)
{
    addZoneToggles();
    m_toggles.addCaption(QStringLiteral("Rewards"));
    m_toggles.addToggle(QStringLiteral("Drops of Rain"), kDrops, [this](bool on) { rewardToggledDrops(on); });
    m_toggles.addToggle(
        QStringLiteral("Lightning in a Bottle"), kBottles, [this](bool on) { rewardToggledBottles(on); });
    m_toggles.addToggle(QStringLiteral("Eye of the Storm"), kEyes, [this](bool on) { rewardToggledEyes(on); });
    m_toggles.addToggle(QStringLiteral("Storm Shards"), kShards, [this](bool on) { rewardToggledShards(on); });
    m_toggles.addCaption(QStringLiteral("Perks"));
    m_toggles.addToggle(QStringLiteral("Amp-up"), kAmp, [this](bool on) { filterToggledAmp(on); });
    m_toggles.addToggle(QStringLiteral("Frost-up"), kFrost, [this](bool on) { filterToggledFrost(on); });
    m_toggles.addToggle(QStringLiteral("Fire-up"), kFire, [this](bool on) { filterToggledFire(on); });
    m_toggles.addToggle(QStringLiteral("Re-perk"), kRePerk, [this](bool on) { rewardToggledRePerkc(on); });
    m_toggles.addToggle(QStringLiteral("Perk-up"), kPerkUp, [this](bool on) { rewardToggledPerkUp(on); });
}

bool StormAlertFiltersScript::isRewardOnName(const QString& rewards) const
{
    return passes(rewards, rules());
}

bool StormAlertFiltersScript::isOtherZoneOn(const QString&) const
{
    return isZoneOn(zoneKeys().stonewood);
}

void StormAlertFiltersScript::rewardToggledDrops(bool on)
{
    setRewardEnabled(kDrops, on);
}
void StormAlertFiltersScript::rewardToggledBottles(bool on)
{
    setRewardEnabled(kBottles, on);
}
void StormAlertFiltersScript::rewardToggledEyes(bool on)
{
    setRewardEnabled(kEyes, on);
}
void StormAlertFiltersScript::rewardToggledShards(bool on)
{
    setRewardEnabled(kShards, on);
}
void StormAlertFiltersScript::filterToggledAmp(bool on)
{
    setRewardEnabled(kAmp, on);
}
void StormAlertFiltersScript::filterToggledFrost(bool on)
{
    setRewardEnabled(kFrost, on);
}
void StormAlertFiltersScript::filterToggledFire(bool on)
{
    setRewardEnabled(kFire, on);
}
void StormAlertFiltersScript::rewardToggledRePerkc(bool on)
{
    setRewardEnabled(kRePerk, on);
}
void StormAlertFiltersScript::rewardToggledPerkUp(bool on)
{
    setRewardEnabled(kPerkUp, on);
}

} // namespace lantern
