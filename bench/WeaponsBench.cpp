// The weapon screens' work as the app does it, on the shipped catalogue:
// - recomputing a comparison after a pick (the picked side's head and every stat row of both
//   sides, in the ranged and the melee view, written into the views' models) and after an
//   offense edit (every row, and the bonus written durably), next to floors that compute the
//   same row values and write the same count of numbers with the plainest number formatting,
//   and that write the same preference alone;
// - filling the owned-weapon list with its largest category (row objects that read their two
//   ticks from the preference store), next to a floor that makes the same number of bare objects
//   and reads the same keys.
// Each figure is the median of repeated runs.
#include "app/widgets/ColorResolveScript.h"
#include "images/SpriteResolver.h"
#include "platform/FileStore.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "pve/weapons/MeleeWeaponComparisonScript.h"
#include "pve/weapons/MyWeaponsListScript.h"
#include "pve/weapons/OffenseBonus.h"
#include "pve/weapons/SharedRarityPalette.h"
#include "pve/weapons/SpriteResolverPictures.h"
#include "pve/weapons/WeaponComparisonScript.h"
#include "pve/weapons/WeaponGroupScript.h"
#include "pve/weapons/WeaponStats.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

using namespace lantern;

const std::vector<STWWeapon>& catalogue()
{
    static const std::vector<STWWeapon> weapons = [] {
        const auto text = FileStore::readResource(QStringLiteral("Data/stw_weapons"));
        return decodeJson<DataHolder<STWWeapon>>(text.value_or(QByteArray("{}")))
            .value_or(DataHolder<STWWeapon> {})
            .data;
    }();
    return weapons;
}

const STWWeapon& named(const char* name)
{
    for (const STWWeapon& w : catalogue()) {
        if (w.name == QLatin1String(name)) {
            return w;
        }
    }
    static const STWWeapon none;
    return none;
}

/// The preference store on a file of its own, with every weapon's ticks present, as after use.
struct Store {
    QTemporaryDir dir;
    PrefStore prefs { dir.filePath(QStringLiteral("prefs.sqlite")) };
    Store()
    {
        for (const STWWeapon& w : catalogue()) {
            prefs.setInt(w.GetOwnedKey(), 1);
            prefs.setInt(w.GetBookedKey(), 0);
        }
    }
};

Store& store()
{
    static Store s;
    return s;
}

/// The rarity colours, as the data store hands them over when the app starts.
const ColorResolveScript& colors()
{
    static ColorResolveScript table;
    static const bool filled = [] {
        const auto text = FileStore::readResource(QStringLiteral("Data/colors"));
        table.SetColorData(decodeJson<DataHolder<ColorEntry>>(text.value_or(QByteArray("{}")))
                               .value_or(DataHolder<ColorEntry> {})
                               .data);
        return true;
    }();
    (void)filled;
    return table;
}

struct Comparisons {
    SpriteResolver sprites;
    SpriteResolverPictures pictures { sprites };
    SharedRarityPalette palette { colors() };
    OffenseBonus offense { store().prefs };
    WeaponComparisonScript ranged { offense, pictures, palette };
    MeleeWeaponComparisonScript melee { offense, pictures, palette };
    Comparisons()
    {
        ranged.loadWeapon1(&named("Ironbark Rifle"));
        ranged.loadWeapon2(&named("Double-Barreled Shotgun"));
        melee.loadWeapon1(&named("Pitted Cutlass"));
        melee.loadWeapon2(&named("Fjordkeeper"));
    }
};

// A new right weapon picked in both views: its head and every row of both sides.
void BM_RecomputeComparisons(benchmark::State& state)
{
    Comparisons c;
    const STWWeapon* ranged[] = { &named("Tidewater Carbine"), &named("Double-Barreled Shotgun") };
    const STWWeapon* melee[] = { &named("Hearthguard Blade"), &named("Fjordkeeper") };
    size_t i = 0;
    for (auto _ : state) {
        i ^= 1;
        c.ranged.loadWeapon2(ranged[i]);
        c.melee.loadWeapon2(melee[i]);
        benchmark::DoNotOptimize(c.ranged.rows()->rows().data());
        benchmark::DoNotOptimize(c.melee.rows()->rows().data());
    }
    state.counters["rows"] = double(c.ranged.rows()->count() + c.melee.rows()->count());
}

// The offense bonus edited: every row of both views, the heads unchanged, and the bonus written
// durably at once.
void BM_RecomputeForOffense(benchmark::State& state)
{
    Comparisons c;
    int offense = 0;
    for (auto _ : state) {
        c.offense.offenseChanged(QString::number(++offense % 200));
        benchmark::DoNotOptimize(c.ranged.rows()->rows().data());
    }
}

// The floor: the same row values of both views, and three numbers per row (both values and the
// difference) written with QString::number, with no rounding rules, colours, heads or model.
void BM_RecomputeComparisonsFloor(benchmark::State& state)
{
    const STWWeapon& r1 = named("Ironbark Rifle");
    const STWWeapon& r2 = named("Double-Barreled Shotgun");
    const STWWeapon& m1 = named("Pitted Cutlass");
    const STWWeapon& m2 = named("Fjordkeeper");
    for (auto _ : state) {
        for (const auto& rows : { WeaponStats::rangedRows(r1, r2, 1), WeaponStats::meleeRows(m1, m2, 1) }) {
            for (const StatInput& in : rows) {
                QString a = QString::number(in.value1);
                QString b = QString::number(in.value2);
                QString d = QString::number(in.value2 - in.value1);
                benchmark::DoNotOptimize(a.data());
                benchmark::DoNotOptimize(b.data());
                benchmark::DoNotOptimize(d.data());
            }
        }
    }
}

// The floor of the offense edit's durable part: the same preference written alone.
void BM_OffenseWriteFloor(benchmark::State& state)
{
    int offense = 0;
    for (auto _ : state) {
        store().prefs.setInt(QString::fromLatin1(OffenseBonus::kKey), ++offense % 200);
    }
}

/// The category with the most weapons and its size.
std::pair<int, int> largestCategory(const MyWeaponsListScript& list)
{
    std::map<QString, int> counts;
    for (const STWWeapon& w : catalogue()) {
        ++counts[w.weaponCategory];
    }
    int best = 0;
    for (int i = 0; i < list.categoryOptions().size(); ++i) {
        if (counts[list.categoryOptions()[i]] > counts[list.categoryOptions()[best]]) {
            best = i;
        }
    }
    return { best, counts[list.categoryOptions()[best]] };
}

void BM_FillOwnedWeaponList(benchmark::State& state)
{
    SharedRarityPalette palette(colors());
    MyWeaponsListScript list(store().prefs, palette, nullptr);
    list.initList(catalogue());
    list.loadAndShow();
    const auto [category, size] = largestCategory(list);
    for (auto _ : state) {
        list.myWepCategoryChanged(category);
        benchmark::DoNotOptimize(list.groups().data());
        // The replaced groups would go when the view's event loop next runs; here they go at
        // once, outside the measure, so the queue of pending deletions does not grow.
        state.PauseTiming();
        for (auto* group : list.findChildren<WeaponGroupScript*>(Qt::FindDirectChildrenOnly)) {
            if (!list.groups().contains(group)) {
                delete group;
            }
        }
        state.ResumeTiming();
    }
    state.counters["weapons"] = size;
    state.counters["groups"] = double(list.groups().size());
}

// The floor: as many bare row objects as the category has weapons, each reading the same two keys.
void BM_FillOwnedWeaponListFloor(benchmark::State& state)
{
    std::vector<const STWWeapon*> rows;
    std::map<QString, int> counts;
    QString largest;
    for (const STWWeapon& w : catalogue()) {
        if (++counts[w.weaponCategory] > counts[largest]) {
            largest = w.weaponCategory;
        }
    }
    for (const STWWeapon& w : catalogue()) {
        if (w.weaponCategory == largest) {
            rows.push_back(&w);
        }
    }
    QObject parent;
    for (auto _ : state) {
        for (const STWWeapon* w : rows) {
            auto* row = new QObject(&parent);
            row->setProperty("owned", store().prefs.isFlagSet(w->GetOwnedKey()));
            row->setProperty("booked", store().prefs.isFlagSet(w->GetBookedKey()));
        }
        state.PauseTiming();
        qDeleteAll(parent.children());
        state.ResumeTiming();
    }
    state.counters["weapons"] = double(rows.size());
}

} // namespace

BENCHMARK(BM_RecomputeComparisons)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_RecomputeForOffense)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_OffenseWriteFloor)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_RecomputeComparisonsFloor)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_FillOwnedWeaponList)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_FillOwnedWeaponListFloor)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Log::setEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
