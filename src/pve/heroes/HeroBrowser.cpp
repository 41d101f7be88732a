#include "pve/heroes/HeroBrowser.h"

#include "app/DialogPanelScript.h"

namespace lantern {

HeroBrowser::HeroBrowser(HeroRepo& repo, HeroTicks& ticks, const HeroVisuals& visuals, DialogPanelScript& dialog,
    Device& device, QRandomGenerator& random, QObject* parent)
    : QObject(parent)
    , m_dialog(dialog)
    , m_ctx { repo, ticks, visuals, *this }
    , m_classList(m_ctx, random)
    , m_perkList(m_ctx)
    , m_classPerkList(m_ctx)
    , m_heroList(m_ctx)
    , m_heroDetail(m_ctx)
    , m_search(m_ctx)
    , m_myHeroes(m_ctx, device)
{
}

HeroBrowser::~HeroBrowser() = default;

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
