/*
 * Fills a team-perk card, sizes it by the length of its text and passes taps to the perk list that
 * holds it, if there is one.
 */
#include "pve/heroes/TeamPerkInfoScript.h"

#include "pve/heroes/AbilitiesListScript.h"
#include "pve/heroes/HeroVisuals.h"

namespace lantern {

double TeamPerkInfoScript::initTeamPerk(
    RecordPtr<TeamPerk> teamPerk, AbilitiesListScript* parentScript, bool showSource)
{
    m_teamPerk = std::move(teamPerk);
    m_parent = parentScript;
    const TeamPerk& perk = *m_teamPerk;
    m_title = perk.name;
    m_text = showSource ? perk.desc + QLatin1String(kSourceLabel) + perk.source : perk.desc;
    m_icon = m_ctx.visuals.perkIcon(perk.img);
    m_linkedIcon = linkedAbilityIcon(perk.linkedAbility).value_or(QString());
    m_width = kWidth;
    // Without its label, a source of 15 characters after a description of 140 counts 155 and gives
    // 450 instead of 350.
    m_height = heightFor(perk.desc.size() + (showSource ? perk.source.size() : 0));
    Q_EMIT cardChanged();
    return m_height;
}

// Each limit belongs to the next step: 49 gives 250, 50 gives 350 and 200 gives 550.
int TeamPerkInfoScript::heightFor(qsizetype characters)
{
    if (characters < 50) return 250;
    if (characters < 150) return 350;
    if (characters < 200) return 450;
    return 550;
}

void TeamPerkInfoScript::clicked()
{
    // `m_parent` is a QPointer, so it reads as null once the list is destroyed.
    if (m_parent && m_teamPerk) {
        m_parent->loadSubClassesWithPerk(*m_teamPerk);
    }
}

} // namespace lantern
