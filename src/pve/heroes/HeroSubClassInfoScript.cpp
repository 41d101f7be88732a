/*
 * Turns one hero record into the fields a row shows. Names are copied from the record, while icons
 * take two steps: the repository finds the icon of a perk or ability, and the visuals make an
 * image source of it. init replaces every field and loads the status strip before it emits
 * cardChanged, so bound views read a complete row.
 */
#include "pve/heroes/HeroSubClassInfoScript.h"

#include "pve/heroes/HeroVisuals.h"

namespace lantern {

HeroSubClassInfoScript::HeroSubClassInfoScript(HeroBrowserContext& context, QObject* parent)
    : HeroCardScript(context, parent)
    , m_statusBar(context.ticks, context.visuals)
{
}

// `hero` must not be null, as it is dereferenced unchecked.
double HeroSubClassInfoScript::init(RecordPtr<HeroV2> hero)
{
    m_hero = std::move(hero);
    const HeroV2& h = *m_hero;
    const HeroRepo& repo = m_ctx.repo;
    const HeroVisuals& visuals = m_ctx.visuals;
    m_title = h.name;
    m_icon = visuals.heroIcon(h.img);
    m_perkName = h.perk;
    m_perkIcon = visuals.perkIcon(repo.GetImgForPerk(h.perk).value_or(QString()));
    m_abilityIcons.clear();
    m_abilityNames.clear();
    // Five abilities give three icons, one gives one. Both lists grow together, so abilities() can
    // index the names by the icon count.
    for (size_t i = 0; i < h.abilities.size() && i < size_t(kAbilityIcons); ++i) {
        m_abilityIcons << visuals.perkIcon(repo.GetAbilityIcon(h.abilities[i]).value_or(QString()));
        m_abilityNames << h.abilities[i];
    }
    if (h.teamPerk.isEmpty()) {
        m_teamPerkName.clear();
        m_teamPerkIcon.clear();
        m_perkBoxWidth = kWidePerkBoxWidth;
    } else {
        m_teamPerkName = h.teamPerk;
        m_teamPerkIcon = visuals.perkIcon(repo.GetImgForPerk(h.teamPerk).value_or(QString()));
        m_perkBoxWidth = kPerkBoxWidth;
    }
    m_width = kWidth;
    m_height = kRowHeight;
    m_statusBar.loadValues(m_hero);
    Q_EMIT cardChanged();
    return m_height;
}

QVariantList HeroSubClassInfoScript::abilities() const
{
    QVariantList out;
    for (qsizetype i = 0; i < m_abilityIcons.size(); ++i) {
        out << QVariantMap { { QStringLiteral("icon"), m_abilityIcons[i] },
            { QStringLiteral("name"), m_abilityNames[i] } };
    }
    return out;
}

void HeroSubClassInfoScript::clicked()
{
    if (m_hero) {
        m_ctx.nav.openHeroDetail(m_hero);
    }
}

} // namespace lantern
