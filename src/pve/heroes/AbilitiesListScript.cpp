/*
 * Fills the shared hero panel with hero-perk or team-perk cards. Both fills follow the same path:
 * set the title, make the cards, let their init report a height, total the heights, hand the rows
 * to the panel and open it. Tapping a team-perk card leads back here and on to the matches list.
 */
#include "pve/heroes/AbilitiesListScript.h"

#include "platform/Log.h"
#include "pve/heroes/AbilityInfoScript.h"
#include "pve/heroes/TeamPerkInfoScript.h"

namespace lantern {

// Cards of 300 and 200 units give 60 + 500 + 2 × 25 = 610; an empty list still takes the top 60.
double AbilitiesListScript::contentHeightFor(const std::vector<CardListModel::Row>& rows)
{
    return kTopHeight + CardListModel::heightOf(rows) + kCardGap * double(rows.size());
}

void AbilitiesListScript::initList(
    const PerkList& perks, const QString& titleText, HeroInfoPanelScript* heroInfoPanelScript)
{
    setTitle(titleText);
    std::vector<CardListModel::Row> rows;
    for (const auto& perk : perks) {
        auto* card = new AbilityInfoScript(m_ctx, &cards());
        rows.push_back({ card, QStringLiteral("perk"), card->init(perk, heroInfoPanelScript) });
    }
    // The height has to be taken before the rows are moved into fill.
    const double height = contentHeightFor(rows);
    fill(std::move(rows), height);
    openPanel();
}

void AbilitiesListScript::initTeamPerkList()
{
    setTitle(QString::fromLatin1(kTeamPerksTitle));
    std::vector<CardListModel::Row> rows;
    for (const auto& teamPerk : m_ctx.repo.teamPerks()) {
        auto* card = new TeamPerkInfoScript(m_ctx, &cards());
        rows.push_back({ card, QStringLiteral("teamPerk"), card->initTeamPerk(teamPerk, this, true) });
    }
    const double height = contentHeightFor(rows);
    fill(std::move(rows), height);
    openPanel();
}

void AbilitiesListScript::loadSubClassesWithPerk(const TeamPerk& teamPerk)
{
    const HeroList heroes = m_ctx.repo.GetHeroesWithTeamPerk(teamPerk.name);
    Log::debug(QStringLiteral("heroes"), QStringLiteral("Team Perk Heroes: ") + QString::number(heroes.size()));
    m_ctx.nav.openMatches(heroes, teamPerk.name);
}

} // namespace lantern
