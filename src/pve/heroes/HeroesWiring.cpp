/*
 * Builds the hero objects, connects them to the data store and makes them reachable from the
 * shell. Each object is handed to the core context, which keeps it, so the references and pointers
 * passed around here stay usable after wireHeroes returns. Data flows from the store into the
 * repository and from there to the browser's scripts. Control comes in through the panel openers
 * and menu actions, which run later and call those scripts.
 */
#include "pve/heroes/HeroesWiring.h"

#include "app/MainMenuScript.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "app/Shell.h"
#include "app/widgets/CoreContext.h"
#include "data/DataControlScript.h"
#include "images/SpriteResolver.h"
#include "pve/heroes/HeroBrowser.h"
#include "pve/heroes/HeroRepo.h"
#include "pve/heroes/HeroTicks.h"
#include "pve/heroes/HeroVisuals.h"

#include <QRandomGenerator>
#include <memory>

namespace lantern {
namespace {

    // Registers one of the browser's panels with its view and what `--open` does with it.
    void addPanel(
        Shell& shell, HeroPanelScript& controller, const char* key, const char* panelName, std::function<void()> open)
    {
        // One name serves twice: "HeroClassList" names the panel, and with the suffix it becomes
        // the view "HeroClassListPanel".
        const QString name = QString::fromLatin1(panelName);
        Panel* panel = shell.addPanel(QString::fromLatin1(key), name,
            PanelRegistry::view(QStringLiteral("Lantern.Heroes"), name + QStringLiteral("Panel")), &controller,
            std::move(open));
        // The shell already has the controller; this gives the controller its panel, completing
        // the link in both directions.
        controller.setPanel(panel);
    }

    // The pointers are read only while addMenuEntry runs, which makes its own strings from them,
    // so a temporary spec is enough.
    struct MenuSpec {
        const char* key;
        const char* title;
        const char* subtitle;
        const char* picture;
    };

    void addMenuEntry(Shell& shell, const MenuSpec& spec, std::function<void()> action)
    {
        shell.mainMenu().pveEntries()->add(
            { QString::fromLatin1(spec.key), QString::fromLatin1(spec.title), QString::fromLatin1(spec.subtitle),
                SpriteResolver::sourceFor(QString::fromLatin1(spec.picture)), std::move(action) });
    }

    void wirePanels(Shell& shell, HeroBrowser& b)
    {
        // The openers are stored and run after this function returns, so they copy a pointer to
        // the browser rather than refer to a local.
        HeroBrowser* browser = &b;
        addPanel(
            shell, *b.classList(), "classList", "HeroClassList", [browser] { browser->classList()->initAndShow(); });
        addPanel(
            shell, *b.perkList(), "perkList", "HeroPerkList", [browser] { browser->perkList()->initTeamPerkList(); });
        addPanel(shell, *b.classPerkList(), "classPerkList", "HeroClassPerkList",
            [browser] { browser->openFirstClassPerks(); });
        addPanel(shell, *b.heroList(), "heroList", "HeroList", [browser] { browser->openFirstClassHeroes(); });
        addPanel(shell, *b.heroDetail(), "heroDetail", "HeroDetail", [browser] { browser->openFirstHero(); });
        addPanel(shell, *b.myHeroes(), "myHeroes", "MyHeroes", [browser] { browser->myHeroes()->showSoldiers(); });
    }

    void wireMenu(Shell& shell, HeroBrowser& b)
    {
        HeroBrowser* browser = &b;
        // The last four entries share this one script and therefore one panel; the show call that
        // runs decides its title and rows.
        MyHeroesListScript* mine = b.myHeroes();
        addMenuEntry(shell, { "heroes", "Heroes", "Classes, perks, abilities and search", "Images/Menu/heroes" },
            [browser] { browser->classList()->initAndShow(); });
        addMenuEntry(shell,
            { "teamPerks", "Team Perks", "Every team perk and its heroes", "Images/Shared/PerkUp-Generic" },
            [browser] { browser->perkList()->initTeamPerkList(); });
        addMenuEntry(shell, { "mySoldiers", "My Soldiers", "Tick the soldiers you own", "Images/Shared/Hero-Soldier" },
            [mine] { mine->showSoldiers(); });
        addMenuEntry(shell,
            { "myConstructors", "My Constructors", "Tick the constructors you own", "Images/Shared/Hero-Constructor" },
            [mine] { mine->showConstructors(); });
        addMenuEntry(shell,
            { "myOutlanders", "My Outlanders", "Tick the outlanders you own", "Images/Shared/Hero-Outlander" },
            [mine] { mine->showOutlanders(); });
        addMenuEntry(shell, { "myNinjas", "My Ninjas", "Tick the ninjas you own", "Images/Shared/Hero-Ninja" },
            [mine] { mine->showNinjas(); });
    }

} // namespace

HeroesWired wireHeroes(const CoreContext& core)
{
    // The repository, ticks, visuals and generator come first because the browser's constructor
    // takes references to them.
    auto& repo = core.keep(std::make_unique<HeroRepo>());
    repo.registerInstance();
    auto& ticks = core.keep(std::make_unique<HeroTicks>(core.services.prefs));
    const auto& visuals = core.keep(std::make_unique<SharedHeroVisuals>(core.sprites, core.colors));
    // The class cards pick one of their heroes' portraits at random; the generator lives as long
    // as the cards that draw from it.
    auto& random = core.keep(std::make_unique<QRandomGenerator>(QRandomGenerator::securelySeeded()));
    auto& browser = core.keep(
        std::make_unique<HeroBrowser>(repo, ticks, visuals, core.shell.infoDialog(), core.services.device, random));

    HeroRepo* repoPtr = &repo;
    // setData takes its argument by value, so the repository gets its own copy and the store's
    // record is left untouched.
    core.data.onSingle<HeroesData>(
        QStringLiteral("heroesv2"), [repoPtr](const HeroesData& data) { repoPtr->setData(data); });
    // The owned-hero lists find their classes once the PvE sets are in and the saved data has
    // been migrated.
    MyHeroesListScript* mine = browser.myHeroes();
    // init looks the classes up in the repository, so it must run after the set has arrived. Until
    // then the four show calls find no class, log a warning and open nothing.
    core.data.onStep(QString::fromLatin1(DataControlScript::kStepMigrated), [mine] { mine->init(); });

    wirePanels(core.shell, browser);
    wireMenu(core.shell, browser);
    return { repo, ticks, *mine, browser };
}

} // namespace lantern
