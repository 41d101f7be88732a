#pragma once

namespace lantern {

class CBSummaryScript;
class CBRewardsScript;
class DailyRewardsScript;
class MyMythicLeadsListScript;
struct CoreContext;

/// What the collection book offers the features wired after it: the summary takes the hero,
/// trap and weapon catalogues (`CBSummaryScript::setSources`) once they are wired.
struct CollectionWired {
    CBSummaryScript& summary;
    MyMythicLeadsListScript& squads;
    CBRewardsScript& cbRewards;
    DailyRewardsScript& dailyRewards;
};

/// Wires the collection-book summary ("cbsummary"), the owned-squad screen ("squads") and the
/// two reward tracks ("cbrewards", "dailyrewards"), each with its PvE menu entry, fed by the
/// shipped lead, defender and reward arrays.
CollectionWired wireCollection(const CoreContext& core);

} // namespace lantern
