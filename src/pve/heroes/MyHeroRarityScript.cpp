/*
 * Backs one hero and rarity in an owned-hero list. The toggles don't change the row's own flags:
 * they write through HeroTicks, whose signal leads back to readTicks, which loads both flags and
 * notifies the view. Ticks made elsewhere reach the row by the same path.
 */
#include "pve/heroes/MyHeroRarityScript.h"

#include "pve/heroes/HeroTicks.h"
#include "pve/heroes/HeroVisuals.h"

namespace lantern {

MyHeroRarityScript::MyHeroRarityScript(HeroTicks& ticks, const HeroVisuals& visuals, QObject* parent)
    : QObject(parent)
    , m_ticks(ticks)
    , m_visuals(visuals)
{
    // The signal carries only the hero's name, so a tick at rarity 3 also makes this hero's row at
    // rarity 4 read again. With `this` as context, the connection ends with the row.
    connect(&ticks, &HeroTicks::ticksChanged, this, [this](const QString& heroName) {
        if (m_hero && m_hero->name == heroName) {
            readTicks();
        }
    });
}

QString MyHeroRarityScript::titleFor(const HeroV2& hero)
{
    if (hero.source.isEmpty()) {
        return hero.name;
    }
    return hero.name + QStringLiteral("\n<color=\"black\"><size=-16><font=\"Burbank Big Regular Black SDF\">")
        + hero.source + QStringLiteral("</font></size></color>");
}

void MyHeroRarityScript::init(RecordPtr<HeroV2> subClass, int rarity)
{
    m_hero = std::move(subClass);
    m_rarity = rarity;
    m_title = titleFor(*m_hero);
    m_color = m_visuals.rarityColor(rarity);
    m_rarityName = m_visuals.rarityName(rarity);
    Q_EMIT rowChanged();
    readTicks();
}

// Needs m_hero set; both callers make sure of that.
void MyHeroRarityScript::readTicks()
{
    m_owned = m_ticks.isOwned(*m_hero, m_rarity);
    m_booked = m_ticks.isBooked(*m_hero, m_rarity);
    Q_EMIT ticksChanged();
}

void MyHeroRarityScript::ownedToggled(bool value)
{
    if (m_hero) {
        m_ticks.setOwned(*m_hero, m_rarity, value);
    }
}

void MyHeroRarityScript::bookedToggled(bool value)
{
    if (m_hero) {
        m_ticks.setBooked(*m_hero, m_rarity, value);
    }
}

} // namespace lantern
