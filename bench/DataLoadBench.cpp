// The data store's three group loads from the shipped copies (read, parse into records, record
// versions, hand over), and the decoder alone on every shipped set and on a generated catalogue
// of 20,000 cosmetics, each next to its floor: a raw simdjson parse of the same bytes in the same
// run. Every figure is the median of repetitions; the tables give each one's ratio to its floor.
#include "app/widgets/Records.h"
#include "data/DataControlScript.h"
#include "data/Records.h"
#include "images/Records.h"
#include "platform/Device.h"
#include "platform/FileStore.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "pve/collection/Records.h"
#include "pve/heroes/Records.h"
#include "pve/weapons/Records.h"
#include "pvp/challenges/Records.h"
#include "pvp/cosmetics/Records.h"
#include "pvp/map/Records.h"
#include "root/DataSetDeclarations.h"
#include "services/FirebaseControl.h"
#include "services/notifications/Records.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <string>
#include <vector>

namespace {

using namespace lantern;

/// A store on fresh services over an empty private directory, so every set comes from its
/// shipped copy (the persisted copy is still looked for, as in the app), with the record types
/// declared as in the app.
struct Harness {
    // Has to be the first member, because files is initialised from its path.
    QTemporaryDir dir;
    FileStore files { dir.path() };
    Settings settings;
    DesktopDevice device;
    FirebaseControl analytics { nullptr };

    // The store is handed this harness's services, so callers create the harness first and let it
    // outlive the store.
    [[nodiscard]] std::unique_ptr<DataControlScript> store()
    {
        auto made = std::make_unique<DataControlScript>(files, analytics, device, settings);
        declareDataSets(*made);
        return made;
    }
};

// The values serve as benchmark arguments and as indexes into kGroupNames, so they must stay
// contiguous from 0 and in the same order as the names.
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
    // Runs one real load on a harness of its own to learn which sets the group reads, so the list
    // follows the store without being repeated here. The versions can only be read after the load.
    Harness h;
    auto store = h.store();
    load(*store, group);
    QStringList paths;
    for (auto it = store->fileVersions().begin(); it != store->fileVersions().end(); ++it) {
        paths << QStringLiteral("Data/") + it.key();
    }
    if (group == PvE) {
        // These leave no trace in fileVersions, so they are named by hand. An array added to the
        // PvE load must be added here too, or the floor and the byte count will leave it out.
        for (const char* array : { "resources", "mythicleads", "defenders", "cbrewards", "dailyrewards" }) {
            paths << QStringLiteral("Data/") + QLatin1String(array);
        }
    }
    std::vector<QByteArray> texts;
    for (const QString& path : paths) {
        // A resource that cannot be read becomes an empty text: it adds nothing to the byte count,
        // and the floor stops with an error on it because simdjson rejects empty input.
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

// Times only the load call. Each iteration gets a new store, so no load can profit from what an
// earlier one left in the store.
void BM_StoreGroupLoad(benchmark::State& state)
{
    const auto group = Group(state.range(0));
    // Loads the group once on a separate harness, before the timed loop begins.
    const int64_t bytes = totalBytes(groupTexts(group));
    Harness h;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = h.store();
        state.ResumeTiming();
        load(*store, group);
        benchmark::DoNotOptimize(store->fileVersions().size());
        // Destroying the store frees the records it loaded, which is not part of loading, so the
        // clock is stopped for it.
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    // The reporter pairs store and floor times by this label, so both benchmarks must set the same
    // text for the same group.
    state.SetLabel(kGroupNames[group]);
}

void BM_SimdjsonFloor(benchmark::State& state)
{
    const auto group = Group(state.range(0));
    const auto texts = groupTexts(group);
    // simdjson reads past the end of its input and needs padded buffers; the copies into them are
    // made here, outside the timing.
    std::vector<simdjson::padded_string> padded;
    for (const auto& t : texts) {
        padded.emplace_back(t.constData(), size_t(t.size()));
    }
    // One parser serves all texts and iterations, so its buffers are reused once they have grown
    // to the largest text. Each parse overwrites the previous document.
    simdjson::dom::parser parser;
    for (auto _ : state) {
        for (const auto& p : padded) {
            auto doc = parser.parse(p);
            // Checked before value_unsafe(), which may only be used on a successful parse. After
            // SkipWithError the loop has to be left at once.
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

/// Decoded documents kept past the timed part, as the app keeps them: freeing them is not decoding.
using Kept = std::vector<std::shared_ptr<void>>;
using Decoder = std::function<bool(const QByteArray&, Kept&)>;

/// One document the decoder is measured on: its bytes and the record type it decodes into.
struct DecodeCase {
    // Becomes the part after "decode/" or "floor/" in the benchmark names, and the key by which
    // the reporter finds the two medians again.
    std::string name;
    QByteArray text;
    // Appends the decoded document to the kept list and returns true, or returns false and appends
    // nothing when the text is refused.
    Decoder decode;
};

// Hides the record type behind a common signature, so one table can hold decoders for all the
// document types.
template <class Doc> Decoder decoderOf()
{
    return [](const QByteArray& text, Kept& kept) {
        auto doc = decodeJson<Doc>(text);
        if (!doc) {
            return false;
        }
        // The records are moved, not copied, so the timed part gains only one small allocation.
        // Held as shared_ptr<void>, the pointer still destroys the right type when the list is
        // cleared.
        kept.push_back(std::make_shared<Doc>(std::move(*doc)));
        return true;
    };
}

// The counterpart of decoderOf for texts whose root is a bare array of T instead of an object.
template <class T> Decoder arrayDecoderOf()
{
    return [](const QByteArray& text, Kept& kept) {
        auto list = JSONUtil::getJsonArray<T>(text);
        if (!list) {
            return false;
        }
        kept.push_back(std::make_shared<std::vector<T>>(std::move(*list)));
        return true;
    };
}

/// A cosmetics catalogue at the game's scale: the shipped items over and over, each with its own
/// id, name and pictures, about half with an item-shop history.
QByteArray generatedCatalogue(int items)
{
    // Parsed with the general JSON library so that items can be edited freely; the shipped set
    // must exist and hold at least one item, since the loop below takes the index modulo the pool
    // size.
    const auto shipped
        = nlohmann::json::parse(FileStore::readResource(QStringLiteral("Data/cosmetics-major"))->toStdString());
    const auto& pool = shipped.at("cosmetics");
    nlohmann::json doc { { "version", 500 }, { "updated", "2026-12-23" }, { "cosmetics", nlohmann::json::array() } };
    auto& list = doc["cosmetics"];
    for (int i = 0; i < items; ++i) {
        // Copies the shipped item, then makes it distinct. With a pool of 100 items, i = 250 takes
        // item 50, adds "_250" to its id and " 3" to its name (250 / 100 + 1), for the third round
        // through the pool.
        nlohmann::json item = pool[size_t(i) % pool.size()];
        const std::string suffix = "_" + std::to_string(i);
        const std::string id = item["id"].get<std::string>() + suffix;
        item["id"] = id;
        item["name"] = item["name"].get<std::string>() + " " + std::to_string(i / int(pool.size()) + 1);
        for (const char* picture : { "icon", "png" }) {
            // Built from the new id, so no two items share a picture address and the decoder meets
            // a different string each time.
            item["images"][picture] = "https://cdn.skarveld.example/cosmetics/" + id + "/" + picture + ".png";
        }
        // Even items only. For i = 10 the occurrences are 1 + 10 % 17 = 11 and the last digit of
        // the day is 1 + 10 % 9 = 2. That digit stays within 1 to 9, so the day keeps two places
        // after the literal zero.
        if (i % 2 == 0) {
            item["history"] = { { "occurrences", 1 + i % 17 }, { "lastSeen", "2026-11-0" + std::to_string(1 + i % 9) },
                { "dates", { "2026-11-01", "2026-10-14", "2026-08-30" } } };
        }
        list.push_back(std::move(item));
    }
    return QByteArray::fromStdString(doc.dump());
}

/// Every shipped set with its record type, then the generated catalogue.
const std::vector<DecodeCase>& decodeCases()
{
    // Built once, on first use, and constant from then on. Registered benchmarks hold pointers to
    // the elements, so the vector must not grow or move.
    static const std::vector<DecodeCase> cases = [] {
        // The type beside each name must be the one that document decodes into; a decoder that
        // refuses its text ends that benchmark with an error.
        std::vector<std::pair<std::string, Decoder>> sets = {
            { "colors", decoderOf<DataHolder<ColorEntry>>() },
            { "topics", decoderOf<DataHolder<NotificationTopics>>() },
            { "mcredits", decoderOf<DataHolder<QString>>() },
            { "patreon", decoderOf<DataHolder<EternalEntry>>() },
            { "cosmetics-major", decoderOf<CosmeticsData>() },
            { "cosmetics-minor", decoderOf<CosmeticsData>() },
            { "cosmetics-upcoming", decoderOf<UpcomingData>() },
            { "missionicons", decoderOf<DataHolder<IconDescriptor>>() },
            { "heroesv2", decoderOf<DataHolder<HeroesData>>() },
            { "stw_weapons", decoderOf<DataHolder<STWWeapon>>() },
            { "monsters", decoderOf<DataHolder<TitledText>>() },
            { "traps", decoderOf<DataHolder<TrapInformation>>() },
            { "resources", arrayDecoderOf<Resource>() },
            { "mythicleads", arrayDecoderOf<MythicLeadGroup>() },
            { "defenders", arrayDecoderOf<DefenderGroup>() },
            { "cbrewards", arrayDecoderOf<CBReward>() },
            { "dailyrewards", arrayDecoderOf<DailyReward>() },
            { "pvpweps", decoderOf<DataHolder<PvPWeaponType>>() },
            { "bpdata", decoderOf<DataHolder<BPData>>() },
            { "brtrackables", decoderOf<DataHolder<BRTrackable>>() },
            { "pvpitems", decoderOf<DataHolder<PvPItem>>() },
            { "maplocations", decoderOf<DataHolder<QString>>() },
            { "mapmarkers", decoderOf<DataHolder<MapMarkerType>>() },
            { "youtube", decoderOf<DataHolder<EmoteEntry>>() },
        };
        // The language variants share one record type, so only their names are listed.
        for (const char* name : { "basic_info", "basic_info-FR", "basic_info-DE", "basic_info-ES", "basic_info-PT-BR",
                 "tips", "tips-FR", "tips-PT-BR", "pvptips", "pvptips-FR", "pvptips-DE", "pvptips-PT-BR" }) {
            sets.emplace_back(name, decoderOf<DataHolder<TitledText>>());
        }
        for (const char* name : { "backbling-yt", "glider-yt", "leaks-yt", "outfit-yt", "pickaxe-yt", "trail-yt",
                 "wrap-yt", "music-yt", "other-yt", "showcase-yt" }) {
            sets.emplace_back(name, decoderOf<DataHolder<SimpleYTEntry>>());
        }
        std::vector<DecodeCase> out;
        for (auto& [name, decode] : sets) {
            auto text = FileStore::readResource(QStringLiteral("Data/") + QString::fromStdString(name));
            // A set that cannot be read stays in the list with an empty text, so it shows up as a
            // failed floor run and does not vanish silently.
            out.push_back({ name, text.value_or(QByteArray()), std::move(decode) });
        }
        out.push_back({ "catalogue-20000", generatedCatalogue(20000), decoderOf<CosmeticsData>() });
        return out;
    }();
    return cases;
}

void BM_Decode(benchmark::State& state, const DecodeCase* c)
{
    // Results are freed in batches outside the timed part: about 4 MB of input per batch.
    const size_t batch = std::max<size_t>(1, size_t(4 << 20) / size_t(std::max<qsizetype>(1, c->text.size())));
    Kept kept;
    // The list is cleared as soon as it reaches the batch size, so with this reserve it never
    // reallocates in the timed part. A text of 100,000 bytes gives a batch of 41; one above 4 MB
    // gives 1, and an empty text is counted as one byte to avoid dividing by zero.
    kept.reserve(batch);
    for (auto _ : state) {
        if (!c->decode(c->text, kept)) {
            state.SkipWithError("the decoder refused the document");
            return;
        }
        if (kept.size() >= batch) {
            // Stopping and restarting the clock has a cost of its own, which clearing by batches
            // spreads over many iterations. Whatever is left after the loop is freed on return,
            // outside the timing.
            state.PauseTiming();
            kept.clear();
            state.ResumeTiming();
        }
    }
    state.SetBytesProcessed(state.iterations() * c->text.size());
}

void BM_DecodeFloor(benchmark::State& state, const DecodeCase* c)
{
    // The padded copy and the parser are made once, so the loop times parsing alone.
    const simdjson::padded_string padded(c->text.constData(), size_t(c->text.size()));
    simdjson::dom::parser parser;
    for (auto _ : state) {
        auto doc = parser.parse(padded);
        if (doc.error()) {
            state.SkipWithError("simdjson could not parse the document");
            return;
        }
        benchmark::DoNotOptimize(doc.value_unsafe());
    }
    state.SetBytesProcessed(state.iterations() * c->text.size());
}

/// Prints the usual table, then each group's store time and each document's decode time over
/// its floor, all medians of the repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Gathers the medians as the runs finish; the tables have to wait for Finalize, when both
    // sides of each ratio are known.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            // Skips the other aggregates and failed runs. A benchmark that failed therefore has no
            // entry, and its row is left out of the tables.
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median" || run.error_occurred) {
                continue;
            }
            const std::string name = run.run_name.function_name;
            // Time per iteration in the unit the benchmark was registered with. Those here use
            // microseconds, as the table headings say.
            const double perIteration = run.GetAdjustedRealTime();
            // The group argument is not part of function_name, so the three groups can only be
            // told apart by their labels.
            if (name == "BM_StoreGroupLoad") {
                m_store[run.report_label] = perIteration;
            } else if (name == "BM_SimdjsonFloor") {
                m_floor[run.report_label] = perIteration;
            } else if (name.rfind("decode/", 0) == 0) {
                // Drops the seven characters of "decode/", leaving the document name; "floor/"
                // below has six. Both maps then share their keys.
                m_decode[name.substr(7)] = perIteration;
            } else if (name.rfind("floor/", 0) == 0) {
                m_decodeFloor[name.substr(6)] = perIteration;
            }
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf(
            "\nStore group loads (medians)\n%-8s %14s %14s %8s\n", "group", "store (us)", "floor (us)", "ratio");
        for (const char* group : kGroupNames) {
            // A byte count of 0 selects the narrow row without a bytes column.
            printRatio(group, m_store, m_floor, 0);
        }
        std::printf("\nDecoder on each document (medians; kernel: %s)\n%-20s %10s %12s %12s %8s\n",
            qPrintable(jsondecode::kernelName()), "document", "bytes", "decode (us)", "floor (us)", "ratio");
        double worst = 0;
        // Goes through the cases and not the maps, which keeps the rows in table order and gives
        // access to each text's size.
        for (const DecodeCase& c : decodeCases()) {
            worst = std::max(worst, printRatio(c.name, m_decode, m_decodeFloor, c.text.size()));
        }
        std::printf("highest ratio: %.2fx\n", worst);
    }

private:
    // Prints one row and returns the ratio: 300 us over a floor of 100 us gives 3. When either
    // median is missing, as after a filtered run, or the floor is not positive, it prints nothing
    // and returns 0, which cannot raise the caller's maximum.
    static double printRatio(const std::string& name, const std::map<std::string, double>& value,
        const std::map<std::string, double>& floor, qsizetype bytes)
    {
        const auto v = value.find(name);
        const auto f = floor.find(name);
        if (v == value.end() || f == floor.end() || f->second <= 0) {
            return 0;
        }
        const double ratio = v->second / f->second;
        if (bytes > 0) {
            std::printf("%-20s %10lld %12.2f %12.2f %7.2fx\n", name.c_str(), static_cast<long long>(bytes), v->second,
                f->second, ratio);
        } else {
            std::printf("%-8s %14.1f %14.1f %7.1fx\n", name.c_str(), v->second, f->second, ratio);
        }
        return ratio;
    }

    // Median microseconds: the first two maps are keyed by group name, the last two by document
    // name.
    std::map<std::string, double> m_store;
    std::map<std::string, double> m_floor;
    std::map<std::string, double> m_decode;
    std::map<std::string, double> m_decodeFloor;
};

} // namespace

constexpr int kRepetitions = 5;
// DenseRange includes both ends, so this runs for 0, 1 and 2. These two are registered before
// main() starts, ahead of the document benchmarks added there.
BENCHMARK(BM_SimdjsonFloor)
    ->DenseRange(Generic, PvP)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StoreGroupLoad)
    ->DenseRange(Generic, PvP)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Log::setEchoToStderr(false); // the store's lines would swamp the figures
    // Floor and decoder of one document run back to back, so both see the same machine state.
    for (const DecodeCase& c : decodeCases()) {
        for (const bool floor : { true, false }) {
            // The address of c has to be that of the element in the static vector, which is why
            // the loop takes it by reference; a pointer to a loop copy would dangle when the
            // benchmarks run.
            auto* b = benchmark::RegisterBenchmark(
                ((floor ? "floor/" : "decode/") + c.name).c_str(), floor ? BM_DecodeFloor : BM_Decode, &c);
            // The short minimum time keeps the whole run bearable: 47 documents x 2 benchmarks x 5
            // repetitions x 0.05 s is already about 24 seconds.
            b->Unit(benchmark::kMicrosecond)->MinTime(0.05)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
        }
    }
    // Takes the benchmark options, such as a name filter, out of the arguments, and must come
    // before the run.
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // Passing the reporter replaces the default console output; its Finalize prints the ratio
    // tables once the last benchmark is done.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
