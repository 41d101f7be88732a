// The player's own data with 20,000 ticks in the preference store: writing the export document,
// and reading one back with its preview against the store, next to the floor of reading every
// stored key and value once. Medians of repeated runs.
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "services/backup/ImportPlanner.h"
#include "services/backup/PlayerDataDocument.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace lantern;

constexpr int kTicks = 20000;

/// A store on disk like the app's, with 20,000 ticks spread over the tick families.
struct Store {
    // Declared before the store so that it is destroyed after it: the database is closed before
    // its directory is removed.
    QTemporaryDir dir;
    std::unique_ptr<PrefStore> prefs;

    Store()
    {
        // Set here because BENCHMARK_MAIN leaves no main of our own to do it in, and before the
        // store is opened.
        Log::setEchoToStderr(false);
        prefs = std::make_unique<PrefStore>(dir.filePath(QStringLiteral("prefs.sqlite")));
        // Gathered first and handed over in one applyAll call instead of one write per tick.
        std::vector<PrefStore::Change> changes;
        for (int i = 0; i < kTicks; ++i) {
            QString key;
            // Each of the four key shapes gets 5,000 ticks, and i is part of every key, so none
            // overwrites another: i = 6 takes case 2 and gives "BP_S_9_SECT_Week 6_C_6".
            switch (i % 4) {
            case 0:
                key = QStringLiteral("Hero%1_R-%2_OWNED").arg(i).arg(i % 6);
                break;
            case 1:
                key = QStringLiteral("wid_weapon_%1_BOOKED").arg(i);
                break;
            case 2:
                key = QStringLiteral("BP_S_9_SECT_Week %1_C_%2").arg(i % 10).arg(i);
                break;
            default:
                key = QStringLiteral("BR_G_9_stones_%1").arg(i);
                break;
            }
            changes.push_back({ key, 1 });
        }
        prefs->applyAll(changes);
    }
};

Store& store()
{
    // Built on the first call and then shared by all the benchmarks, which call this before their
    // timed loops, so filling it is not measured. They only read it; a write would change what the
    // later ones measure.
    static Store s;
    return s;
}

void BM_FloorReadAllKeys(benchmark::State& state)
{
    const PrefStore& prefs = *store().prefs;
    for (auto _ : state) {
        qsizetype total = 0;
        for (const QString& key : prefs.keys()) {
            // Key lengths and values both go into the sum, so neither read can be dropped as
            // unused.
            total += key.size() + prefs.value(key).toInt();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_FloorReadAllKeys)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_Export(benchmark::State& state)
{
    const PrefStore& prefs = *store().prefs;
    qsizetype bytes = 0;
    for (auto _ : state) {
        // A fixed timestamp keeps the input the same in every iteration.
        const QByteArray doc = PlayerDataDocument::encode(prefs, QStringLiteral("2026-12-24T00:00:00Z"));
        bytes = doc.size();
        benchmark::DoNotOptimize(doc.constData());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_ImportPreview(benchmark::State& state)
{
    const PrefStore& prefs = *store().prefs;
    // Encoded once outside the loop, so only decoding and planning are timed. The document comes
    // from the same store it is compared with, so its ticks are already there.
    const QByteArray doc = PlayerDataDocument::encode(prefs, QStringLiteral("2026-12-24T00:00:00Z"));
    for (auto _ : state) {
        const auto source = PlayerDataDocument::decode(doc, nullptr);
        const ImportPlan plan = ImportPlanner::plan(prefs, *source, ImportMode::Merge, false);
        benchmark::DoNotOptimize(plan.families.data());
    }
}
BENCHMARK(BM_ImportPreview)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
