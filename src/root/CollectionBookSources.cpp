/*
 * Connects the collection-book summary to the hero, trap and weapon catalogues through two groups
 * of callbacks. The sources turn catalogue records into BookItem rows whenever they are called;
 * the drill-downs turn names or ids back into records and hand them to the matching list. Heroes
 * are keyed by name, traps by title and weapons by weaponID, and each source puts that same key
 * first in its BookItem, so a change of key has to be made on both sides.
 */
#include "root/CollectionBookSources.h"

#include "app/widgets/ColorResolveScript.h"
#include "pve/collection/CBSummaryScript.h"
#include "pve/collection/CollectionWiring.h"
#include "pve/heroes/HeroRepo.h"
#include "pve/heroes/HeroesWiring.h"
#include "pve/heroes/MyHeroesListScript.h"
#include "pve/weapons/MyTrapsListScript.h"
#include "pve/weapons/MyWeaponsMiniListScript.h"
#include "pve/weapons/WeaponsWiring.h"

#include <QHash>

namespace lantern {
namespace {

    // The records whose ids are in `ids`, in the order of `ids`.
    template <class Record, class Id>
    std::vector<const Record*> pick(const std::vector<Record>& all, const QStringList& ids, Id idOf)
    {
        // The pointers refer to elements of `all`, which must outlive the result. When two records
        // share an id, the later one replaces the earlier.
        QHash<QString, const Record*> byId;
        for (const Record& r : all) {
            byId.insert(idOf(r), &r);
        }
        std::vector<const Record*> out;
        for (const QString& id : ids) {
            // An id without a record gives null and is left out, while an id listed twice gives
            // its record twice: ids b, x, b with no record for x give two pointers to b.
            if (const Record* r = byId.value(id)) {
                out.push_back(r);
            }
        }
        return out;
    }

} // namespace

void connectCollectionBook(const CollectionWired& collection, const HeroesWired& heroes, const WeaponsWired& weapons)
{
    const HeroRepo* repo = &heroes.repo;
    // The wired structs are the wiring's locals: keep what they refer to, not them.
    const WeaponsWired gear = weapons;
    CollectionSources sources {
        [repo](const QString& heroClass) -> std::optional<std::vector<BookItem>> {
            const auto cls = repo->GetHeroClass(heroClass);
            // An unknown class answers nullopt, which stays distinct from a known class without
            // heroes, whose answer is an empty list.
            if (!cls) {
                return std::nullopt;
            }
            std::vector<BookItem> items;
            for (const auto& hero : repo->GetHeroes(*cls)) {
                items.push_back({ hero->name, true, std::vector<int>(hero->rarities.begin(), hero->rarities.end()),
                    hero->unique || hero->matchedSource, {} });
            }
            return items;
        },
        [gear] {
            std::vector<BookItem> items;
            for (const TrapInformation& trap : gear.getTraps()) {
                BookItem item { trap.title, true, {}, false, trap.type };
                // Adds one rarity per version without merging equal ones, so a trap with three
                // versions gets three entries.
                for (const TrapVersion& version : trap.versions) {
                    item.rarities.push_back(ColorResolveScript::getIntForRarity(version.rarity));
                }
                items.push_back(std::move(item));
            }
            return items;
        },
        [gear](const QString& category) -> std::optional<std::vector<BookItem>> {
            std::vector<BookItem> items;
            // Tells a category that no weapon has, answered with nullopt, from a match; this
            // source never returns an empty list.
            bool found = false;
            for (const STWWeapon& weapon : gear.getSTWWeapons()) {
                if (weapon.weaponCategory != category) {
                    continue;
                }
                found = true;
                items.push_back({ weapon.weaponID, false, { ColorResolveScript::getIntForRarity(weapon.rarity) },
                    weapon.unique, {} });
            }
            return found ? std::optional(std::move(items)) : std::nullopt;
        },
    };
    MyHeroesListScript* myHeroes = &heroes.myHeroes;
    MyTrapsListScript* myTraps = &weapons.myTraps;
    MyWeaponsMiniListScript* mini = &weapons.myWeaponsMini;
    CollectionDrillDowns drillDowns {
        [repo, myHeroes](const QStringList& names, const QString& title, int rarityFilter) {
            // Built anew on each call, so it follows the heroes the repo holds at that moment.
            // `pick` does not fit here, as the list takes RecordPtr values and not raw pointers.
            QHash<QString, RecordPtr<HeroV2>> byName;
            for (const auto& hero : repo->heroes()) {
                byName.insert(hero->name, hero);
            }
            HeroList subs;
            for (const QString& name : names) {
                // Names the repo does not hold are skipped, so the list can be shorter than
                // `names`, or even empty, and is still handed on.
                if (const auto hero = byName.value(name)) {
                    subs.push_back(hero);
                }
            }
            myHeroes->initWithSubList(subs, title, rarityFilter);
        },
        [gear, myTraps](const QStringList& titles, const QString& title, int rarityFilter) {
            myTraps->initWithSubList(
                pick(gear.getTraps(), titles, [](const TrapInformation& t) { return t.title; }), title, rarityFilter);
        },
        [gear, mini](const QStringList& ids, const QString& title) {
            mini->initWithSubList(
                pick(gear.getSTWWeapons(), ids, [](const STWWeapon& w) { return w.weaponID; }), title);
        },
    };
    collection.summary.setSources(std::move(sources), std::move(drillDowns));
}

} // namespace lantern
