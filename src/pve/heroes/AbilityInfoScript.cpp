/*
 * Fills a hero-perk card from its record and answers its tap. The card's height is derived from
 * the two measured texts and returned to the list that lays it out.
 */
#include "pve/heroes/AbilityInfoScript.h"

#include "app/widgets/SizeHelper.h"
#include "pve/heroes/HeroInfoPanelScript.h"
#include "pve/heroes/HeroVisuals.h"

namespace lantern {

double AbilityInfoScript::init(RecordPtr<HeroPerkV2> heroPerk, HeroInfoPanelScript* parentScript)
{
    m_perk = std::move(heroPerk);
    m_parent = parentScript;
    const HeroPerkV2& perk = *m_perk;
    m_title = perk.name;
    m_standardText = perk.standardDesc;
    m_commanderText = QLatin1String(kCommanderOpen) + perk.commanderDesc + QLatin1String(kCommanderClose);
    m_icon = m_ctx.visuals.perkIcon(perk.img);
    m_linkedIcon = linkedAbilityIcon(perk.linkedAbility).value_or(QString());

    // With measured heights of 200 and 150 the text boxes become 150 and 100, while the card takes
    // the full 350; the inset is not subtracted from the card.
    const int a = SizeHelper::MeasureText(perk.standardDesc);
    const int b = SizeHelper::MeasureText(perk.commanderDesc);
    m_standardHeight = a - kTextInset;
    m_commanderHeight = b - kTextInset;
    m_width = kWidth;
    m_height = a + b;
    Q_EMIT cardChanged();
    return m_height;
}

HeroInfoPanelScript* AbilityInfoScript::parentScript() const
{
    return m_parent;
}

void AbilityInfoScript::clicked()
{
    // The panel this opens may fill this very card again (the detail panel's own perk card).
    const RecordPtr<HeroPerkV2> perk = m_perk;
    if (!perk) {
        return;
    }
    // m_parent is a QPointer, so it turns null if the class card is destroyed, and the tap then
    // lists heroes of every class.
    if (m_parent) {
        m_parent->loadSubClassesWithPerk(*perk);
        return;
    }
    m_ctx.nav.openMatches(m_ctx.repo.GetHeroesWithPerk(*perk), perk->name);
}

} // namespace lantern
