// The collection-book summary computed from a preference store of 20,000 keys (hero, trap and
// weapon ticks among other families' keys), next to the floor of reading every stored key once.
// Medians of repeated runs.
#include "app/DialogPanelScript.h"
#include "app/widgets/ColorResolveScript.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "pve/collection/CBSummaryScript.h"
#include "pve/collection/MyMythicLeadsListScript.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace lantern;

// The catalogues take 7,300 of these keys: 4 classes x 200 heroes x 5 rarities = 4,000, 300 traps
// x 5 = 1,500 and 12 categories x 150 weapons = 1,800. Filler keys make up the other 12,700.
constexpr int kKeys = 20000;
constexpr int kHeroesPerClass = 200; // four classes, up to five rarities each
constexpr int kTraps = 300;
constexpr int kWeaponsPerCategory = 150;

const char* const kClasses[] = { "Soldier", "Constructor", "Outlander", "Ninja" };
const char* const kTrapTypes[] = { "Wall", "Ceiling", "Floor" };
const char* const kCategories[] = { "Assault Rifles", "SMGs", "Shotguns", "Pistols", "Sniper Rifles",
    "Explosive Weapons", "Swords", "Axes", "Spears", "Scythes", "Clubs", "Hardware" };

/// A store on disk like the app's: every second tick of the catalogues set, the rest of the
/// 20,000 keys other families' ticks.
struct Fixture {
    // Must stay ahead of prefs: members are destroyed in reverse order, so the store goes before
    // the directory holding its file is removed.
    QTemporaryDir dir;
    std::unique_ptr<PrefStore> prefs;
    std::map<QString, std::vector<BookItem>> heroes;
    std::vector<BookItem> traps;
    std::map<QString, std::vector<BookItem>> weapons;
    std::vector<MythicLeadGroup> leads;
    std::vector<DefenderGroup> defenders;
    // Every key in the order it was ticked, stored or not.
    QStringList keys;

    Fixture()
    {
        Log::setEchoToStderr(false);
        prefs = std::make_unique<PrefStore>(dir.filePath(QStringLiteral("prefs.sqlite")));
        std::vector<PrefStore::Change> changes;
        // Goes by the number of keys before this one, so positions 0, 2, 4 and so on are stored
        // and the others only listed. With five rarities each, the pattern flips from hero to
        // hero: the first has R-1, R-3 and R-5 set, the second R-2 and R-4.
        const auto tick = [&](const QString& key) {
            if (keys.size() % 2 == 0) {
                changes.push_back({ key, 1 });
            }
            keys << key;
        };
        for (const char* cls : kClasses) {
            auto& list = heroes[QString::fromLatin1(cls)];
            for (int i = 0; i < kHeroesPerClass; ++i) {
                BookItem hero { QStringLiteral("%1 %2").arg(QLatin1String(cls)).arg(i), true, { 1, 2, 3, 4, 5 }, false,
                    {} };
                // Has to run before the move below, since it reads the hero's id and rarities.
                for (int r : hero.rarities) {
                    tick(hero.id + QStringLiteral("_R-%1_BOOKED").arg(r));
                }
                list.push_back(std::move(hero));
            }
        }
        for (int i = 0; i < kTraps; ++i) {
            BookItem trap { QStringLiteral("Trap %1").arg(i), true, { 0, 1, 2, 3, 4 }, false,
                QString::fromLatin1(kTrapTypes[i % 3]) };
            for (int r : trap.rarities) {
                tick(trap.id + QStringLiteral("_R-%1_BOOKED").arg(r));
            }
            traps.push_back(std::move(trap));
        }
        for (const char* category : kCategories) {
            auto& list = weapons[QString::fromLatin1(category)];
            for (int i = 0; i < kWeaponsPerCategory; ++i) {
                BookItem weapon { QStringLiteral("wid_%1_%2").arg(QLatin1String(category)).arg(i), false, { i % 5 },
                    false, {} };
                // One key per weapon with no rarity in it, unlike heroes and traps, which have a
                // key for each rarity.
                tick(weapon.id + QStringLiteral("_BOOKED"));
                list.push_back(std::move(weapon));
            }
        }
        leads = { { {}, QStringLiteral("Doctors"), { { QStringLiteral("Healer Aud"), {} } } } };
        defenders = { { {}, QStringLiteral("Pistol"), { 0, 1, 2, 3, 4 } } };
        // Both numbers come from the current length, so the first filler key is Week 0 with suffix
        // 7300. The growing suffix keeps the keys distinct.
        while (keys.size() < kKeys) {
            tick(QStringLiteral("BP_S_9_SECT_Week %1_C_%2").arg(keys.size() % 10).arg(keys.size()));
        }
        prefs->applyAll(changes);
    }
};

// Built on first use and shared by both benchmarks, which call it ahead of their loops, so filling
// the store is not timed.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_FloorReadEveryKeyOnce(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        int set = 0;
        for (const QString& key : std::as_const(f.keys)) {
            // Half of these lookups are for keys that were never written, so the floor covers hits
            // and misses alike.
            set += f.prefs->isFlagSet(key) ? 1 : 0;
        }
        benchmark::DoNotOptimize(set);
    }
}
BENCHMARK(BM_FloorReadEveryKeyOnce)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_Summarize(benchmark::State& state)
{
    Fixture& f = fixture();
    ColorResolveScript colors;
    DialogPanelScript dialog(nullptr);
    MyMythicLeadsListScript squads(SquadPanelContext { *f.prefs, colors }, nullptr);
    CBSummaryScript summary(
        *f.prefs, dialog, squads, [&f] { return std::make_pair(&f.leads, &f.defenders); }, nullptr);
    // The sources return their lists by value, so a call made inside Summarize adds a copy of the
    // vector to the measured time. at() throws for a class or category the fixture does not hold.
    summary.setSources({ [&f](const QString& c) -> std::optional<std::vector<BookItem>> { return f.heroes.at(c); },
                           [&f] { return f.traps; },
                           [&f](const QString& c) -> std::optional<std::vector<BookItem>> { return f.weapons.at(c); } },
        {});
    for (auto _ : state) {
        summary.Summarize();
        benchmark::DoNotOptimize(summary.rows().size());
    }
}
BENCHMARK(BM_Summarize)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
