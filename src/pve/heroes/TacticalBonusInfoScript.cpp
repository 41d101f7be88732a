/*
 * Fills one card for either a class perk or an ability; the two entry points differ only in the
 * requirement line and share `fillCard`. The record and class are kept because both actions look
 * up their results from them when they are triggered. `classListInvoker` decides whether a tap
 * lists heroes and whether showing related perks closes the hero detail.
 */
#include "pve/heroes/TacticalBonusInfoScript.h"

#include "app/widgets/SizeHelper.h"
#include "pve/heroes/HeroVisuals.h"

namespace lantern {

double TacticalBonusInfoScript::initClassPerk(
    RecordPtr<HeroClassV2> heroClass, RecordPtr<HeroClassPerk> classPerk, bool normalBg, bool classListInvoker)
{
    return fillCard(std::move(heroClass), std::move(classPerk), normalBg, classListInvoker,
        QString::fromLatin1(kClassPerkRequirement));
}

double TacticalBonusInfoScript::initClassAbility(
    RecordPtr<HeroClassV2> heroClass, RecordPtr<HeroClassPerk> ability, bool normalBg, bool classListInvoker)
{
    // Built first, because `ability` is moved away in the next call.
    QString requirement = abilityRequirement(*ability);
    return fillCard(std::move(heroClass), std::move(ability), normalBg, classListInvoker, std::move(requirement));
}

QString TacticalBonusInfoScript::abilityRequirement(const HeroClassPerk& ability)
{
    return QStringLiteral("<b>Energy cost: ") + ability.energy + QStringLiteral("   Cooldown: ") + ability.cooldown
        + QStringLiteral("</b>");
}

// `record` must not be null, whereas a null class only makes `clicked` do nothing.
double TacticalBonusInfoScript::fillCard(RecordPtr<HeroClassV2> heroClass, RecordPtr<HeroClassPerk> record,
    bool normalBg, bool classListInvoker, QString requirement)
{
    m_class = std::move(heroClass);
    m_record = std::move(record);
    m_normalBg = normalBg;
    m_classListInvoker = classListInvoker;
    const HeroClassPerk& perk = *m_record;
    m_title = perk.name;
    m_text = perk.desc;
    m_requirement = std::move(requirement);
    m_icon = m_ctx.visuals.perkIcon(perk.img);
    // The same lookup that `ShowRelatedPerks` uses, so the button shows only when there is a
    // result to list.
    m_relatedVisible = m_ctx.repo.GetLinkedPerks(perk).has_value();
    m_width = kWidth;
    // A description measured at 140 makes a card 240 high.
    m_height = SizeHelper::MeasureText(perk.desc) + kExtraHeight;
    Q_EMIT cardChanged();
    return m_height;
}

void TacticalBonusInfoScript::clicked()
{
    if (!m_classListInvoker || !m_class || !m_record) {
        return;
    }
    m_ctx.nav.openMatches(m_ctx.repo.GetHeroesWithAbility(*m_class, *m_record), m_record->name);
}

void TacticalBonusInfoScript::ShowRelatedPerks()
{
    // Covers a card that has not been filled yet.
    if (!m_record) {
        return;
    }
    const std::optional<PerkList> related = m_ctx.repo.GetLinkedPerks(*m_record);
    if (!related) {
        return;
    }
    m_ctx.nav.openPerkList(*related, m_record->name + QStringLiteral(" Perks"), nullptr);
    // In the class-perk list there is no hero detail to get out of the way.
    if (!m_classListInvoker) {
        m_ctx.nav.closeHeroDetailIfOpen();
    }
}

} // namespace lantern
