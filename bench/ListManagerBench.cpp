// The recycling list: how many row views it makes for a long list, and what one scroll step
// costs as the list grows from 100 to 100,000 rows, next to the floor of binding one row (the one
// fill a step that moves the window by one row cannot avoid). Such a step refills one view and
// moves the rest, so its cost should not depend on the number of rows. Figures are medians of
// repetitions.
#include "app/widgets/ListManager.h"
#include "platform/Log.h"

#include <QObject>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace lantern;

constexpr int kWindowRows = 10;
constexpr double kRowHeight = 90;
constexpr double kSpacing = 10;

/// Fills a row view the way a real owner would: one property write.
struct Filler final : ListUserInterface {
    long long fills = 0;
    void updatePrefab(int index, QObject* prefabInstance) override
    {
        prefabInstance->setProperty("row", index);
        ++fills;
    }
};

void medians(benchmark::internal::Benchmark* b)
{
    b->Repetitions(5)->ReportAggregatesOnly(true);
}

std::unique_ptr<ListManager> makeList(Filler& filler, int rows)
{
    Log::setEchoToStderr(false);
    auto list = std::make_unique<ListManager>();
    list->setPrefab(1000, kRowHeight, [](QObject* parent) { return new QObject(parent); });
    list->setSpacing(kSpacing);
    list->setMaskHeight(kWindowRows * (kRowHeight + kSpacing));
    list->Init(&filler, rows);
    return list;
}

/// Scroll positions one row apart, down the list and back up, so every step moves the window by
/// exactly one row (at most 2,000 distinct positions).
std::vector<double> oneRowSteps(int rows)
{
    const int range = rows - kWindowRows;
    const int steps = std::min(range, 1000);
    std::vector<double> down;
    for (int k = 0; k < steps; ++k) {
        down.push_back(1.0 - (k + 0.5) / double(range));
    }
    std::vector<double> path = down;
    path.insert(path.end(), down.rbegin(), down.rend());
    return path;
}

void BM_ViewsForTwentyThousandRows(benchmark::State& state)
{
    Filler filler;
    std::unique_ptr<ListManager> list;
    for (auto _ : state) {
        list = makeList(filler, 20000);
        benchmark::DoNotOptimize(list.get());
    }
    const int limit = list->numVisible() + 2;
    state.counters["views"] = list->numItems();
    state.counters["limit"] = limit;
    if (list->numItems() > limit) {
        state.SkipWithError("more row views than fit in the window plus the buffer");
    }
}
BENCHMARK(BM_ViewsForTwentyThousandRows)->Apply(medians);

void BM_ScrollStep(benchmark::State& state)
{
    Filler filler;
    auto list = makeList(filler, int(state.range(0)));
    const std::vector<double> path = oneRowSteps(int(state.range(0)));
    size_t i = 0;
    filler.fills = 0;
    for (auto _ : state) {
        list->ReorderItemsByPos(path[i]);
        i = i + 1 == path.size() ? 0 : i + 1;
    }
    state.counters["rows"] = double(state.range(0));
    state.counters["fills_per_step"] = benchmark::Counter(double(filler.fills) / double(state.iterations()));
    state.counters["views"] = list->numItems();
}
BENCHMARK(BM_ScrollStep)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Apply(medians);

// The floor: binding one row, the same property write a step makes for the row it brings in, on
// the same scroll positions.
void BM_ScrollStepFloor(benchmark::State& state)
{
    Filler filler;
    QObject row;
    const std::vector<double> path = oneRowSteps(int(state.range(0)));
    size_t i = 0;
    for (auto _ : state) {
        double pos = path[i];
        benchmark::DoNotOptimize(pos);
        filler.updatePrefab(int(i), &row);
        i = i + 1 == path.size() ? 0 : i + 1;
    }
    state.counters["rows"] = double(state.range(0));
}
BENCHMARK(BM_ScrollStepFloor)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Apply(medians);

} // namespace

BENCHMARK_MAIN();
