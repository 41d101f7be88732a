// The data store's three group loads from the shipped copies (read, parse into records, record
// versions, hand over), next to the floor: a raw simdjson parse of the same bytes. Reports time
// per group, bytes per second, and the ratio of each group to its floor.
#include "data/DataControlScript.h"
#include "platform/Device.h"
#include "platform/FileStore.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "root/DataSetDeclarations.h"
#include "services/FirebaseControl.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <simdjson.h>
#include <string>
#include <vector>

namespace {

using namespace lantern;

/// A store on fresh services over an empty private directory, so every set comes from its
/// shipped copy (the persisted copy is still looked for, as in the app), with the record types
/// declared as in the app.
struct Harness {
    QTemporaryDir dir;
    FileStore files { dir.path() };
    Settings settings;
    DesktopDevice device;
    FirebaseControl analytics { nullptr };

    [[nodiscard]] std::unique_ptr<DataControlScript> store()
    {
        auto made = std::make_unique<DataControlScript>(files, analytics, device, settings);
        declareDataSets(*made);
        return made;
    }
};

enum Group { Generic, PvE, PvP };
const char* const kGroupNames[] = { "generic", "pve", "pvp" };

void load(DataControlScript& store, Group group)
{
    switch (group) {
    case Generic:
        store.LoadGeneric();
        break;
    case PvE:
        store.LoadPvE();
        break;
    case PvP:
        store.LoadPvP();
        break;
    }
}

/// The shipped texts a group reads: every versioned set it recorded, and for PvE the five bare
/// arrays, which carry no version.
std::vector<QByteArray> groupTexts(Group group)
{
    Harness h;
    auto store = h.store();
    load(*store, group);
    QStringList paths;
    for (auto it = store->fileVersions().begin(); it != store->fileVersions().end(); ++it) {
        paths << QStringLiteral("Data/") + it.key();
    }
    if (group == PvE) {
        for (const char* array : { "resources", "mythicleads", "defenders", "cbrewards", "dailyrewards" }) {
            paths << QStringLiteral("Data/") + QLatin1String(array);
        }
    }
    std::vector<QByteArray> texts;
    for (const QString& path : paths) {
        texts.push_back(FileStore::readResource(path).value_or(QByteArray()));
    }
    return texts;
}

int64_t totalBytes(const std::vector<QByteArray>& texts)
{
    int64_t n = 0;
    for (const auto& t : texts) {
        n += t.size();
    }
    return n;
}

void BM_StoreGroupLoad(benchmark::State& state)
{
    const auto group = Group(state.range(0));
    const int64_t bytes = totalBytes(groupTexts(group));
    Harness h;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = h.store();
        state.ResumeTiming();
        load(*store, group);
        benchmark::DoNotOptimize(store->fileVersions().size());
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetLabel(kGroupNames[group]);
}

void BM_SimdjsonFloor(benchmark::State& state)
{
    const auto group = Group(state.range(0));
    const auto texts = groupTexts(group);
    std::vector<simdjson::padded_string> padded;
    for (const auto& t : texts) {
        padded.emplace_back(t.constData(), size_t(t.size()));
    }
    simdjson::dom::parser parser;
    for (auto _ : state) {
        for (const auto& p : padded) {
            auto doc = parser.parse(p);
            if (doc.error()) {
                state.SkipWithError("simdjson could not parse a shipped set");
                return;
            }
            benchmark::DoNotOptimize(doc.value_unsafe());
        }
    }
    state.SetBytesProcessed(state.iterations() * totalBytes(texts));
    state.SetLabel(kGroupNames[group]);
}

/// Prints the usual table, then each group's store time over its floor time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) {
                continue;
            }
            const std::string name = run.benchmark_name();
            const double perIteration = run.GetAdjustedRealTime();
            (name.rfind("BM_StoreGroupLoad", 0) == 0 ? m_store : m_floor)[run.report_label] = perIteration;
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-8s %14s %14s %8s\n", "group", "store (us)", "floor (us)", "ratio");
        for (const char* group : kGroupNames) {
            const auto s = m_store.find(group);
            const auto f = m_floor.find(group);
            if (s == m_store.end() || f == m_floor.end() || f->second <= 0) {
                continue;
            }
            std::printf("%-8s %14.1f %14.1f %7.1fx\n", group, s->second, f->second, s->second / f->second);
        }
    }

private:
    std::map<std::string, double> m_store;
    std::map<std::string, double> m_floor;
};

} // namespace

BENCHMARK(BM_SimdjsonFloor)->DenseRange(Generic, PvP)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreGroupLoad)->DenseRange(Generic, PvP)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Log::setEchoToStderr(false); // the store's lines would swamp the figures
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
