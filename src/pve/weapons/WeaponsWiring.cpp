/*
 * Builds the weapon, trap, monster and calculator screens and connects them to the shell and the
 * data store. wireWeapons makes the shared pictures and palette, then runs one function per group
 * of screens; these create panels and controllers, list the panels, add menu entries and, where
 * needed, subscribe to data sets. The callbacks registered here hold plain pointers, so they count
 * on core.keep holding the controllers for as long as the shell and the store can call them.
 */
#include "pve/weapons/WeaponsWiring.h"

#include "app/MainMenuScript.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "app/Shell.h"
#include "app/widgets/CoreContext.h"
#include "app/widgets/TitledTextListScript.h"
#include "data/DataControlScript.h"
#include "images/SpriteResolver.h"
#include "pve/weapons/GearTicks.h"
#include "pve/weapons/MeleeWeaponComparisonScript.h"
#include "pve/weapons/MeleeWeaponListScript.h"
#include "pve/weapons/MonsterViewControl.h"
#include "pve/weapons/MyTrapsListScript.h"
#include "pve/weapons/MyWeaponsListScript.h"
#include "pve/weapons/MyWeaponsMiniListScript.h"
#include "pve/weapons/OffenseBonus.h"
#include "pve/weapons/SharedRarityPalette.h"
#include "pve/weapons/SpriteResolverPictures.h"
#include "pve/weapons/TrapInfoPanelScript.h"
#include "pve/weapons/TrapListScript.h"
#include "pve/weapons/UpgradeCalcScript.h"
#include "pve/weapons/WeaponComparisonScript.h"
#include "pve/weapons/WeaponListScript.h"
#include "pve/weapons/WeaponsDataSets.h"

#include <functional>
#include <memory>

namespace lantern {
namespace {

    /// What every part of the subsystem is built on, and how its panels and menu entries are added.
    struct Base {
        // References only: a Base lives just for the wireWeapons call, so no callback may capture
        // it.
        const CoreContext& core;
        const GearPictures& pictures;
        const RarityPalette& palette;

        [[nodiscard]] Panel* makePanel(const char* name) const
        {
            return core.shell.makePanel(QString::fromLatin1(name));
        }
        /// Lists `panel` as `key` with its view of the same name in this module. Panels are
        /// stacked in the order they are listed, so a detail panel is listed after its list.
        void list(const char* key, Panel* panel, QObject* controller, std::function<void()> open) const
        {
            // The view is looked up by the panel's own name, so the name given to makePanel must
            // be that of a view in Lantern.Weapons.
            core.shell.registry().add(
                { QString::fromLatin1(key), PanelRegistry::view(QStringLiteral("Lantern.Weapons"), panel->name()),
                    panel, controller, std::move(open) });
        }
        /// A PvE menu entry; without a picture of its own the menu finds one by the key.
        void menuEntry(const char* key, const char* title, const char* subtitle, const char* picture,
            std::function<void()> action) const
        {
            core.shell.mainMenu().pveEntries()->add(
                { QString::fromLatin1(key), QString::fromLatin1(title), QString::fromLatin1(subtitle),
                    picture ? SpriteResolver::sourceFor(QString::fromLatin1(picture)) : QString(), std::move(action) });
        }
    };

    // Ranged and melee comparisons share one OffenseBonus, so both work from the same bonus. The
    // objects are made from the inside out, as later constructors take the earlier objects; only
    // the finished list is returned, for the owned-gear screens to read the catalogue from.
    WeaponListScript& wireComparisons(const Base& b)
    {
        const CoreContext& core = b.core;
        auto& offense = core.keep(std::make_unique<OffenseBonus>(core.services.prefs));
        auto& ranged = core.keep(std::make_unique<WeaponComparisonScript>(offense, b.pictures, b.palette));
        auto& melee = core.keep(std::make_unique<MeleeWeaponComparisonScript>(offense, b.pictures, b.palette));
        auto& meleeList = core.keep(std::make_unique<MeleeWeaponListScript>(melee));
        Panel* panel = b.makePanel("WeaponsPanel");
        auto* list = &core.keep(std::make_unique<WeaponListScript>(ranged, meleeList, panel));
        const auto open = [list] { list->loadAndShow(); };
        b.list("weapons", panel, list, open);
        b.menuEntry("weapons", "Weapons", "Compare ranged and melee weapons", nullptr, open);
        // initList takes its argument by value, so the list keeps a copy of its own, apart from
        // the store's.
        core.data.onList<STWWeapon>(
            QStringLiteral("stw_weapons"), [list](const std::vector<STWWeapon>& l) { list->initList(l); },
            QString::fromLatin1(WeaponsDataSets::kWeaponList));
        return *list;
    }

    TrapListScript& wireTraps(const Base& b)
    {
        const CoreContext& core = b.core;
        // Made before the list because the list needs the detail controller, yet listed after it
        // below, as the listing decides the stacking.
        Panel* infoPanel = b.makePanel("TrapInfoPanel");
        auto* info = &core.keep(std::make_unique<TrapInfoPanelScript>(b.pictures, b.palette, infoPanel));
        Panel* panel = b.makePanel("TrapsPanel");
        auto* list = &core.keep(std::make_unique<TrapListScript>(b.pictures, *info, panel));
        const auto open = [list] { list->loadAndShow(); };
        b.list("traps", panel, list, open);
        // Opened on its own (not from a row), the detail panel shows the first trap.
        b.list("trapinfo", infoPanel, info, [list, info, infoPanel] {
            // Calling front() on an empty vector is undefined, so without any traps the panel is
            // opened as it is.
            if (list->traps().empty()) {
                infoPanel->open();
            } else {
                info->init(list->traps().front());
            }
        });
        b.menuEntry("traps", "Traps", "Wall, ceiling and floor traps", nullptr, open);
        core.data.onList<TrapInformation>(
            QStringLiteral("traps"), [list](const std::vector<TrapInformation>& l) { list->initList(l); },
            QString::fromLatin1(WeaponsDataSets::kTrapList));
        return *list;
    }

    // The two owned-gear controllers that wireWeapons passes on; the full weapon list is used
    // within wireOwnedGear alone.
    struct OwnedGear {
        MyWeaponsMiniListScript& mini;
        MyTrapsListScript& traps;
    };

    // The catalogue must be wired before this, since the small list borrows its weapons from it.
    OwnedGear wireOwnedGear(const Base& b, const WeaponListScript& catalogue)
    {
        const CoreContext& core = b.core;
        PrefStore& prefs = core.services.prefs;
        Device& device = core.services.device;
        Panel* weaponsPanel = b.makePanel("MyWeaponsPanel");
        auto* weapons = &core.keep(std::make_unique<MyWeaponsListScript>(prefs, b.palette, weaponsPanel));
        Panel* miniPanel = b.makePanel("MyWeaponsMiniPanel");
        auto* mini = &core.keep(std::make_unique<MyWeaponsMiniListScript>(prefs, b.palette, device, miniPanel));
        Panel* trapsPanel = b.makePanel("MyTrapsPanel");
        auto* traps = &core.keep(std::make_unique<MyTrapsListScript>(prefs, b.palette, device, trapsPanel));

        b.list("myweapons", weaponsPanel, weapons, [weapons] { weapons->loadAndShow(); });
        // Opened on its own (not from the collection book), the small list shows every weapon.
        const auto* all = &catalogue;
        // The catalogue is read at the time of opening, so the small list gets the weapons handed
        // over last, even if the comparison screen was never shown.
        b.list("myweaponsmini", miniPanel, mini,
            [mini, all] { mini->initWithSubList(all->stwWeapons(), QStringLiteral("All Weapons")); });
        b.list("mytraps", trapsPanel, traps, [traps] { traps->loadAndShow(); });
        b.menuEntry("myweapons", "My Weapons", "Tick the weapons you own and have booked", "Images/Shared/Schematic",
            [weapons] { weapons->loadAndShow(); });
        b.menuEntry("mytraps", "My Traps", "Tick your traps rarity by rarity", "Images/Shared/Trap-Floor",
            [traps] { traps->loadAndShow(); });

        DataControlScript& store = core.data;
        // The place name puts this consumer after the catalogue list.
        store.onList<STWWeapon>(
            QStringLiteral("stw_weapons"), [weapons](const std::vector<STWWeapon>& l) { weapons->initList(l); },
            QString::fromLatin1(WeaponsDataSets::kMyWeaponsList));
        store.onList<TrapInformation>(
            QStringLiteral("traps"), [traps](const std::vector<TrapInformation>& l) { traps->initList(l); },
            QString::fromLatin1(WeaponsDataSets::kMyTrapsList));
        // The saved-data migration runs after the lists were handed their sets and may move
        // ticks: the trap list is rebuilt at its next opening and the lists on screen read
        // their ticks again, so the first showing after an upgrade is right.
        store.onStep(QString::fromLatin1(DataControlScript::kStepMigrated), [&store, traps, weapons, mini] {
            // The kept traps are handed over again, with no new load.
            traps->initList(WeaponsDataSets::getTraps(store));
            weapons->refreshFlags();
            mini->refreshFlags();
        });
        return { *mini, *traps };
    }

    // The calculator subscribes to no data set, so its panel is opened directly instead of through
    // a load step of its controller.
    void wireCalculator(const Base& b)
    {
        Panel* panel = b.makePanel("UpgradeCalcPanel");
        auto* calc = &b.core.keep(std::make_unique<UpgradeCalcScript>(b.palette));
        b.list("upgradecalc", panel, calc, [panel] { panel->open(); });
        b.menuEntry("upgradecalc", "Upgrade Calculator", "Experience to level a hero, weapon or trap",
            "Images/Shared/SchematicXP", [panel] { panel->open(); });
    }

    void wireMonsters(const Base& b)
    {
        const CoreContext& core = b.core;
        Panel* pagePanel = b.makePanel("MonsterPanel");
        // The page exists before the list because the list is given its address; it is still
        // listed after the list, which places it later in the stacking.
        auto& page = core.keep(std::make_unique<MonsterViewControl>(b.pictures, pagePanel));
        Panel* panel = b.makePanel("MonstersPanel");
        auto* list
            = &core.keep(std::make_unique<TitledTextListScript>(panel, &page, &core.shell.infoDialog(), core.colors));
        list->setTitle(QStringLiteral("Monsters"));
        const auto open = [list] { list->initAndShow(); };
        b.list("monsters", panel, list, open);
        // Opened on its own (not from a row), the page shows the first monster.
        b.list("monster", pagePanel, &page, [list] { list->load(0); });
        b.menuEntry("monsters", "Monsters", "Enemies of the storm", "Images/Monsters/Murkling", open);
        // No place name is given here, unlike the weapon and trap sets, which each have two
        // consumers in a fixed order.
        core.data.onList<TitledText>(
            QStringLiteral("monsters"), [list](const std::vector<TitledText>& l) { list->setData(l); });
    }

} // namespace

// Answers from the comparison screen's copy, which is filled at the hand-over, before the screen
// is ever opened. The next initList replaces the records behind the returned reference, so
// pointers to single weapons must not be kept across a load.
const std::vector<STWWeapon>& WeaponsWired::getSTWWeapons() const
{
    return weaponList.stwWeapons();
}

const std::vector<TrapInformation>& WeaponsWired::getTraps() const
{
    return trapList.traps();
}

WeaponsWired wireWeapons(const CoreContext& core)
{
    // Kept rather than local: the controllers built below are given references to both and outlive
    // this call.
    const auto& pictures = core.keep(std::make_unique<SpriteResolverPictures>(core.sprites));
    const auto& palette = core.keep(std::make_unique<SharedRarityPalette>(core.colors));
    const Base base { core, pictures, palette };
    // The order counts: the owned-gear step takes the catalogue made here, and each step lists its
    // panels, which fixes the stacking.
    WeaponListScript& weapons = wireComparisons(base);
    TrapListScript& traps = wireTraps(base);
    const OwnedGear owned = wireOwnedGear(base, weapons);
    wireCalculator(base);
    wireMonsters(base);
    const auto& ticks = core.keep(std::make_unique<GearTicks>(core.services.prefs));
    // Matched by position, so the order must follow the members of WeaponsWired.
    return { owned.mini, owned.traps, ticks, weapons, traps };
}

} // namespace lantern
