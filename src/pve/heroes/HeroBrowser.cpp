/*
 * Owns the panels and routes requests between them. The shared context carries a reference back to
 * this object, so a tap on a card arrives here as a navigator call and is forwarded to the panel
 * that serves it. Opening a panel by name instead takes the first record of the repo and joins the
 * same path.
 */
#include "pve/heroes/HeroBrowser.h"

#include "app/DialogPanelScript.h"

namespace lantern {

// The context must be initialised before the panels that keep a reference to it, and the search
// before the class list. The navigator in it is this object, still under construction, so a
// panel's constructor may store it but must not navigate.
HeroBrowser::HeroBrowser(HeroRepo& repo, HeroTicks& ticks, const HeroVisuals& visuals, DialogPanelScript& dialog,
    Device& device, QRandomGenerator& random, QObject* parent)
    : QObject(parent)
    , m_dialog(dialog)
    , m_ctx { repo, ticks, visuals, *this }
    , m_search(m_ctx)
    , m_classList(m_ctx, random, m_search)
    , m_perkList(m_ctx)
    , m_classPerkList(m_ctx)
    , m_heroList(m_ctx)
    , m_heroDetail(m_ctx)
    , m_myHeroes(m_ctx, device)
{
}

HeroBrowser::~HeroBrowser() = default;

void HeroBrowser::openFirstClassPerks()
{
    const auto& classes = m_ctx.repo.classes();
    if (classes.empty()) {
        // init reads the name of its class, so without one only the panel is opened.
        m_classPerkList.openPanel();
    } else {
        openClassPerks(classes.front());
    }
}

void HeroBrowser::openFirstClassHeroes()
{
    const auto& classes = m_ctx.repo.classes();
    if (classes.empty()) {
        m_heroList.openPanel();
    } else {
        const HeroClassV2& first = *classes.front();
        // A class that no hero names yields an empty list here, not an error.
        openHeroList(m_ctx.repo.GetHeroes(first), first.name + QStringLiteral(" Heroes"));
    }
}

void HeroBrowser::openFirstHero()
{
    const auto& heroes = m_ctx.repo.heroes();
    if (heroes.empty()) {
        m_heroDetail.openPanel();
    } else {
        openHeroDetail(heroes.front());
    }
}

void HeroBrowser::openHeroDetail(const RecordPtr<HeroV2>& hero)
{
    m_heroDetail.init(hero);
}

void HeroBrowser::openHeroList(const HeroList& heroes, const QString& title)
{
    m_heroList.initList(heroes, title);
}

void HeroBrowser::openPerkList(const PerkList& perks, const QString& title, HeroInfoPanelScript* classCard)
{
    m_perkList.initList(perks, title, classCard);
}

void HeroBrowser::openClassPerks(const RecordPtr<HeroClassV2>& heroClass)
{
    m_classPerkList.init(heroClass);
}

void HeroBrowser::closeHeroDetailIfOpen()
{
    m_heroDetail.CloseIfOpen();
}

void HeroBrowser::showInfo(const QString& title, const QString& text)
{
    m_dialog.showPanel(title, text);
}

} // namespace lantern
