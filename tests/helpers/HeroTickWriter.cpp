// Child process for the tick durability test: ticks one hero as owned and booked through its
// owned-hero row, reports it, then waits to be killed without any chance to flush or close.
#include "app/widgets/ColorResolveScript.h"
#include "images/SpriteResolver.h"
#include "platform/PrefStore.h"
#include "pve/heroes/HeroTicks.h"
#include "pve/heroes/HeroVisuals.h"
#include "pve/heroes/MyHeroRarityScript.h"

#include <cstdio>
#include <memory>
#include <thread>

int main(int argc, char** argv)
{
    if (argc < 4) {
        return 2;
    }
    lantern::PrefStore prefs(QString::fromLocal8Bit(argv[1]));
    lantern::HeroTicks ticks(prefs);
    const lantern::SpriteResolver sprites;
    const lantern::ColorResolveScript colors;
    lantern::SharedHeroVisuals visuals(sprites, colors);
    lantern::HeroV2 hero;
    hero.name = QString::fromLocal8Bit(argv[2]);
    const int rarity = QString::fromLocal8Bit(argv[3]).toInt();
    hero.rarities = { rarity };
    lantern::MyHeroRarityScript row(ticks, visuals);
    row.init(std::make_shared<const lantern::HeroV2>(hero), rarity);
    row.ownedToggled(true);
    row.bookedToggled(true);
    std::printf("ticked\n");
    std::fflush(stdout);
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}
