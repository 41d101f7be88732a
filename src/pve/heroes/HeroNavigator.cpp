/*
 * Picks the panel by the number of matches, through openers that the implementing class supplies.
 */
#include "pve/heroes/HeroNavigator.h"

namespace lantern {

void HeroNavigator::openMatches(const HeroList& heroes, const QString& name)
{
    if (heroes.size() == 1) {
        openHeroDetail(heroes.front());
    } else if (heroes.size() > 1) {
        openHeroList(heroes, name + QStringLiteral(" Heroes"));
    }
}

} // namespace lantern
