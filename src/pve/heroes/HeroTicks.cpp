/*
 * Maps a hero, a rarity and a kind of tick to one flag in the preference store; nothing is cached
 * here, so each query reads the store.
 */
#include "pve/heroes/HeroTicks.h"

#include "platform/PrefStore.h"

namespace lantern {

HeroTicks::HeroTicks(PrefStore& prefs, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
{
}

bool HeroTicks::isOwned(const HeroV2& hero, int rarity) const
{
    return m_prefs.isFlagSet(hero.getOwnedKey(rarity));
}

bool HeroTicks::isBooked(const HeroV2& hero, int rarity) const
{
    return m_prefs.isFlagSet(hero.getBookedKey(rarity));
}

void HeroTicks::setOwned(const HeroV2& hero, int rarity, bool on)
{
    store(hero.getOwnedKey(rarity), hero.name, on);
}

void HeroTicks::setBooked(const HeroV2& hero, int rarity, bool on)
{
    store(hero.getBookedKey(rarity), hero.name, on);
}

void HeroTicks::store(const QString& key, const QString& heroName, bool on)
{
    // The write precedes the signal because listeners such as MyHeroRarityScript read the store
    // again in response.
    m_prefs.setInt(key, on ? 1 : 0);
    Q_EMIT ticksChanged(heroName);
}

} // namespace lantern
