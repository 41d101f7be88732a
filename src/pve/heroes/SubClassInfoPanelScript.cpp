/*
 * Shows one hero by resolving the names in its record through the hero repository and turning what
 * is found into cards. The class and ability rows are built anew on each `init`, while the status
 * strip and the two perk cards are members that are refilled. The height each card reports feeds
 * the scrolling content, so the panel is fitted and filled before it opens.
 */
#include "pve/heroes/SubClassInfoPanelScript.h"

#include "platform/Log.h"
#include "pve/heroes/ClassPerkListScript.h"
#include "pve/heroes/HeroVisuals.h"

namespace lantern {

SubClassInfoPanelScript::SubClassInfoPanelScript(HeroBrowserContext& context, QObject* parent)
    : HeroPanelScript(context, parent)
    , m_statusBar(context.ticks, context.visuals)
    , m_heroPerkCard(context)
    , m_teamPerkCard(context)
    , m_content { kLayout, {}, kPerkSectionWidth, 0 }
{
}

// `hero` must not be null, as it is dereferenced at once.
void SubClassInfoPanelScript::init(RecordPtr<HeroV2> hero)
{
    m_hero = std::move(hero);
    const HeroV2& h = *m_hero;
    const HeroRepo& repo = m_ctx.repo;
    setTitle(h.name);
    m_portrait = m_ctx.visuals.heroIcon(h.img);
    m_description = QStringLiteral("Class: ") + h.cls + QStringLiteral("<br>Source: ") + h.source;
    m_statusBar.loadValues(m_hero);

    // A downloaded set may name a class or an ability it does not hold; such a card is left out
    // rather than shown empty.
    const RecordPtr<HeroClassV2> heroClass = repo.GetHeroClass(h.cls);
    ClassPerkListScript::ClassPerks perks;
    if (heroClass) {
        perks = ClassPerkListScript::recordsOf(heroClass, heroClass->perks);
    } else {
        Log::warning(QStringLiteral("heroes"),
            QStringLiteral("No hero class named ") + h.cls + QStringLiteral(" for ") + h.name);
    }
    ClassPerkListScript::ClassPerks abilities;
    for (const QString& name : h.abilities) {
        if (auto ability = repo.GetClassPerk(name)) {
            abilities.push_back(std::move(ability));
        } else {
            Log::warning(QStringLiteral("heroes"),
                QStringLiteral("No ability named ") + name + QStringLiteral(" for ") + h.name);
        }
    }
    auto rows = ClassPerkListScript::classCards(m_ctx, heroClass, perks, abilities, false, &cards());
    // Measured before `rows` is moved into `fill`; rows 600 high give a section of 780.
    m_perkSectionHeight = kPerkSectionTop + CardListModel::heightOf(rows);

    const RecordPtr<HeroPerkV2> heroPerk = repo.GetHeroPerk(h.perk);
    // Without a perk the card is not refilled and keeps its earlier content, so this flag and the
    // zero height stand for its absence.
    m_heroPerkVisible = bool(heroPerk);
    const double heroPerkHeight = heroPerk ? m_heroPerkCard.init(heroPerk, nullptr) : 0;
    // An empty name means the hero has no team perk, so the lookup is skipped.
    const RecordPtr<TeamPerk> teamPerk = h.teamPerk.isEmpty() ? nullptr : repo.GetTeamPerkPerk(h.teamPerk);
    m_teamPerkVisible = bool(teamPerk);
    const double teamPerkHeight = teamPerk ? m_teamPerkCard.initTeamPerk(teamPerk, nullptr, false) : 0;

    m_content.children = { { kHeaderHeight, true }, { m_perkSectionHeight, true },
        { heroPerkHeight, m_heroPerkVisible }, { teamPerkHeight, m_teamPerkVisible } };
    const double height = SizeHelper::AdjustHeight(m_content);
    // Emitted after the values behind the properties are set, so that bindings read the new
    // hero's.
    Q_EMIT heroChanged();
    fill(std::move(rows), height);
    openPanel();
}

void SubClassInfoPanelScript::CloseIfOpen()
{
    if (isOpen()) {
        panel()->close();
    }
}

} // namespace lantern
