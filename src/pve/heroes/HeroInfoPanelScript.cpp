/*
 * Backs one class card: init stores the class and picks a portrait, and each button fetches that
 * class's data and passes it to the navigator. Until init has run there is no class, and the
 * buttons do nothing.
 */
#include "pve/heroes/HeroInfoPanelScript.h"

#include "pve/heroes/HeroVisuals.h"

#include <QRandomGenerator>

namespace lantern {

HeroInfoPanelScript::HeroInfoPanelScript(HeroBrowserContext& context, QRandomGenerator& random, QObject* parent)
    : QObject(parent)
    , m_ctx(context)
    , m_random(random)
{
}

void HeroInfoPanelScript::init(RecordPtr<HeroClassV2> heroClassV2)
{
    m_class = std::move(heroClassV2);
    // bounded(n) yields 0 to n - 1, so three heroes give index 0, 1 or 2. An empty list has no
    // valid index and is handled first.
    const HeroList& heroes = m_ctx.repo.GetHeroes(*m_class);
    // A class without heroes shows the portrait placeholder.
    const QString img = heroes.empty() ? QString() : heroes[size_t(m_random.bounded(int(heroes.size())))]->img;
    m_portrait = m_ctx.visuals.heroIcon(img);
    Q_EMIT cardChanged();
}

void HeroInfoPanelScript::showPerks()
{
    if (m_class) {
        // Passing this card lets a tapped perk come back to loadSubClassesWithPerk, which stays
        // within the class.
        m_ctx.nav.openPerkList(m_ctx.repo.GetPerks(*m_class), m_class->name + QStringLiteral(" Hero Perks"), this);
    }
}

void HeroInfoPanelScript::showHeroes()
{
    if (m_class) {
        m_ctx.nav.openHeroList(m_ctx.repo.GetHeroes(*m_class), m_class->name + QStringLiteral(" Heroes"));
    }
}

void HeroInfoPanelScript::showInfo()
{
    if (m_class) {
        m_ctx.nav.showInfo(m_class->name + QStringLiteral(" Info"), m_class->desc);
    }
}

void HeroInfoPanelScript::showClassPerks()
{
    if (m_class) {
        m_ctx.nav.openClassPerks(m_class);
    }
}

void HeroInfoPanelScript::loadSubClassesWithPerk(const HeroPerkV2& heroPerk)
{
    if (m_class) {
        m_ctx.nav.openMatches(m_ctx.repo.GetHeroesWithPerk(*m_class, heroPerk), heroPerk.name);
    }
}

} // namespace lantern
