// The cosmetics catalogue at the game's real scale: a generated 20,000-item major set with a
// 500-item minor set. Measures, each next to a floor taken in the same run:
// - decoding the catalogue (floor: a raw simdjson parse of the same bytes), and choosing between
//   a shipped and a persisted copy with and without reading the versions first;
// - merging the minor set through the id hash (beside the one-by-one search it replaced) and the
//   catalogue's whole hand-over (merge plus the snapshot the views list from);
// - the search per keystroke of 2 to 6 letters, typed on and fresh (floor: one linear scan of the
//   names);
// - scrolling the 20,000-item grid from top to bottom: time per step (floor: the recycling list
//   with empty rows) and how many cards exist, against what fits the window plus the buffer.
// Every figure in the closing table is the median of the repetitions.
#include "app/widgets/ColorResolveScript.h"
#include "app/widgets/ListManager.h"
#include "images/ImageCache.h"
#include "images/PictureRegistry.h"
#include "images/SpriteResolver.h"
#include "platform/Device.h"
#include "platform/FileStore.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/QtHttpClient.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"
#include "pvp/cosmetics/CosmeticArt.h"
#include "pvp/cosmetics/CosmeticPictures.h"
#include "pvp/cosmetics/CosmeticsCardRow.h"
#include "pvp/cosmetics/CosmeticsDocumentLoader.h"
#include "pvp/cosmetics/CosmeticsListScript.h"
#include "pvp/cosmetics/CosmeticsSearchScript.h"
#include "pvp/cosmetics/YoutubeRepoScript.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <random>
#include <simdjson.h>
#include <string>

namespace {

using namespace lantern;

constexpr int kMajorItems = 20000;
constexpr int kMinorItems = 500;

// Syllables for names that read like the catalogue's and share prefixes the way real names do.
const char* const kFirst[] = { "Storm", "Skald", "Frost", "Brine", "Ember", "Raven", "Tide", "Iron", "Ash", "Gale",
    "Lantern", "Fjord", "Rune", "Wolf", "Drift", "Ember", "Salt", "Thorn", "Moss", "Hollow" };
const char* const kSecond[] = { "walker", "born", "wing", "song", "breaker", "caller", "shield", "wake", "heart",
    "reaver", "keeper", "rider", "smith", "weaver", "seeker", "blade", "crown", "mark", "fang", "sail" };
const char* const kTypes[] = { "outfit", "outfit", "outfit", "backpack", "pickaxe", "emote", "glider", "wrap", "emoji",
    "spray", "skydive", "loading", "music", "pet", "umbrella", "toy", "lego-outfit", "bundle", "guitar", "car-body" };
const char* const kRarities[] = { "rare", "uncommon", "epic", "legendary", "rare", "uncommon", "epic", "frozen",
    "common", "icon_series", "dark", "mythic" };

CosmeticsResponse makeItem(int i, std::mt19937& random)
{
    CosmeticsResponse item;
    const QString first = QString::fromLatin1(kFirst[random() % std::size(kFirst)]);
    const QString second = QString::fromLatin1(kSecond[random() % std::size(kSecond)]);
    item.id = QStringLiteral("cid_%1_%2%3").arg(i, 5, 10, QLatin1Char('0')).arg(first.toLower(), second);
    item.name = first + second + (i % 3 == 0 ? QStringLiteral(" the ") + QString::number(i) : QString());
    item.price = QString::number(200 + 100 * int(random() % 20));
    item.priceIcon = i % 17 == 0 ? QStringLiteral("vip") : QStringLiteral("vbucks");
    item.rarity = QString::fromLatin1(kRarities[random() % std::size(kRarities)]);
    item.type = QString::fromLatin1(kTypes[random() % std::size(kTypes)]);
    item.description = QStringLiteral("Sailed through the %1 and came back with a story of %2.")
                           .arg(second, QString::fromLatin1(kFirst[random() % std::size(kFirst)]).toLower());
    item.bannerText = i % 11 == 0 ? QStringLiteral("New!") : QString();
    const QString base = QStringLiteral("https://cdn.skarveld.example/cosmetics/") + item.id;
    item.images = { base + QStringLiteral("/icon.png"), base + QStringLiteral("/png.png"), QStringLiteral("false") };
    return item;
}

/// The generated documents and their JSON texts, made once.
struct Catalogue {
    CosmeticsData major;
    CosmeticsData minor;
    QByteArray majorJson;
    QByteArray minorJson;
    const char* source = "generated catalogue";

    Catalogue()
    {
        std::mt19937 random(12);
        // The content server's catalogue of the game's real size, when it has been made
        // (tools/datagen/scale.py); otherwise a generated one of the same size.
        QFile scale(QStringLiteral(LANTERN_SOURCE_DIR "/tools/contentserver/content/scale/cosmetics-major.json"));
        if (scale.open(QIODevice::ReadOnly)) {
            if (auto doc = decodeJson<CosmeticsData>(scale.readAll())) {
                major = std::move(*doc);
                source = "scale catalogue";
            }
        }
        if (major.cosmetics.empty()) {
            major.version = 50;
            for (int i = 0; i < kMajorItems; ++i) {
                major.cosmetics.push_back(makeItem(i, random));
            }
        }
        const int majorCount = int(major.cosmetics.size());
        minor.version = 50;
        for (int i = 0; i < kMinorItems; ++i) {
            // Half replace major items spread over the catalogue, half are new.
            CosmeticsResponse item = makeItem(i % 2 == 0 ? i * 37 % majorCount : majorCount + i, random);
            if (i % 2 == 0) {
                item.id = major.cosmetics[size_t(i * 37 % majorCount)].id;
            }
            minor.cosmetics.push_back(item);
        }
        majorJson = encodeJson(major);
        minorJson = encodeJson(minor);
    }
};

const Catalogue& catalogue()
{
    static const Catalogue c;
    return c;
}

void BM_DecodeCatalogue(benchmark::State& state)
{
    const QByteArray& json = catalogue().majorJson;
    for (auto _ : state) {
        auto doc = decodeJson<CosmeticsData>(json);
        benchmark::DoNotOptimize(doc->cosmetics.size());
    }
    state.SetBytesProcessed(state.iterations() * json.size());
}

void BM_DecodeFloorSimdjson(benchmark::State& state)
{
    const QByteArray& json = catalogue().majorJson;
    const simdjson::padded_string padded(json.constData(), size_t(json.size()));
    simdjson::dom::parser parser;
    for (auto _ : state) {
        auto doc = parser.parse(padded);
        benchmark::DoNotOptimize(doc.value_unsafe());
    }
    state.SetBytesProcessed(state.iterations() * json.size());
}

/// A private directory holding a 20,000-item persisted "cosmetics-major" that wins (version above
/// the shipped copy's) or loses (below it).
struct PersistedCopy {
    QTemporaryDir dir;
    FileStore files { dir.path() };
    explicit PersistedCopy(bool wins)
    {
        CosmeticsData doc = catalogue().major;
        doc.version = wins ? 1000 : 1;
        files.write(QStringLiteral("data/cosmetics-major"), encodeJson(doc));
    }
};

/// Chooses between the shipped copy and a 20,000-item persisted one with `load`.
template <VersionedLoadResult<CosmeticsData> (*load)(const FileStore&, const QString&)>
void chooseCopy(benchmark::State& state)
{
    PersistedCopy copy(state.range(0) == 1);
    for (auto _ : state) {
        auto result = load(copy.files, QStringLiteral("cosmetics-major"));
        benchmark::DoNotOptimize(result.version);
    }
    state.SetLabel(state.range(0) == 1 ? "persisted wins" : "persisted loses");
}

void BM_ChooseCopyDecodingBoth(benchmark::State& state)
{
    chooseCopy<&loadVersioned<CosmeticsData>>(state);
}

void BM_ChooseCopyVersionFirst(benchmark::State& state)
{
    chooseCopy<&loadWinningCopy<CosmeticsData>>(state);
}

void BM_MergeHashed(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        CosmeticsCatalogue c;
        c.setMajorData(catalogue().major);
        CosmeticsData minor = catalogue().minor;
        state.ResumeTiming();
        c.setMinorData(std::move(minor));
        benchmark::DoNotOptimize(c.data().cosmetics.size());
    }
}

/// The merge it replaced: the catalogue searched anew for every minor item.
void BM_MergeOneByOne(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<CosmeticsResponse> items = catalogue().major.cosmetics;
        state.ResumeTiming();
        for (const CosmeticsResponse& item : catalogue().minor.cosmetics) {
            const auto same = std::find(items.begin(), items.end(), item);
            if (same != items.end()) {
                items.erase(same);
            }
            items.push_back(item);
        }
        benchmark::DoNotOptimize(items.size());
    }
}

/// A plain copy of the catalogue's items: the least any hand-over that keeps a copy costs.
void BM_CopyCatalogueFloor(benchmark::State& state)
{
    for (auto _ : state) {
        auto copy = std::make_shared<const std::vector<CosmeticsResponse>>(catalogue().major.cosmetics);
        benchmark::DoNotOptimize(copy->size());
    }
}

/// The app's services for the catalogue views: a real image cache (no frames run, so requests
/// only queue), the picture registry, the shipped art and a video store.
struct Views {
    QTemporaryDir dir;
    FileStore files { dir.path() };
    Settings settings;
    PrefStore prefs;
    DesktopDevice device;
    QtScheduler scheduler;
    QtHttpClient http { 20000, 1 << 20 };
    ImageCache cache { http, files, scheduler, prefs, settings };
    PictureRegistry registry { dir.path() };
    CachePictures pictures { cache, registry };
    SpriteResolver sprites { &cache };
    ColorResolveScript colors;
    ResolverCosmeticArt art { sprites, colors };
    YoutubeRepoScript videos { device, prefs, settings };
    CosmeticsListScript list { prefs, settings, device, videos, { pictures, art, nullptr } };
    CosmeticsSearchScript search { list, { pictures, art, nullptr }, videos };
};

void BM_CatalogueHandOver(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto views = std::make_unique<Views>();
        CosmeticsData major = catalogue().major;
        CosmeticsData minor = catalogue().minor;
        state.ResumeTiming();
        views->list.setMajorData(std::move(major));
        views->list.setMinorData(std::move(minor));
        benchmark::DoNotOptimize(views->list.catalogueCount());
        state.PauseTiming();
        views.reset();
        state.ResumeTiming();
    }
}

Views& loadedViews()
{
    static Views* views = [] {
        auto* v = new Views;
        v->list.setMajorData(catalogue().major);
        v->list.setMinorData(catalogue().minor);
        return v;
    }();
    return *views;
}

// The word typed, letter by letter from the second; and a second word to start afresh with.
const QString kTyped = QStringLiteral("stormwalker");
const QString kOther = QStringLiteral("ravensong");

void BM_SearchTyping(benchmark::State& state)
{
    const int letters = int(state.range(0));
    Views& v = loadedViews();
    v.search.Search(kTyped.left(letters - 1)); // builds the index outside the timing
    for (auto _ : state) {
        state.PauseTiming();
        v.search.Search(kTyped.left(letters - 1));
        state.ResumeTiming();
        v.search.Search(kTyped.left(letters));
        benchmark::DoNotOptimize(v.search.resultCount());
    }
    state.counters["matches"] = v.search.resultCount();
}

void BM_SearchFresh(benchmark::State& state)
{
    const int letters = int(state.range(0));
    Views& v = loadedViews();
    for (auto _ : state) {
        state.PauseTiming();
        v.search.Search(kOther.left(letters));
        state.ResumeTiming();
        v.search.Search(kTyped.left(letters));
        benchmark::DoNotOptimize(v.search.resultCount());
    }
    state.counters["matches"] = v.search.resultCount();
}

void BM_SearchLiveGrid(benchmark::State& state)
{
    const int letters = int(state.range(0));
    Views& v = loadedViews();
    v.search.liveGrid().list().setMaskHeight(1700);
    for (auto _ : state) {
        state.PauseTiming();
        v.search.Search(kTyped.left(letters - 1));
        state.ResumeTiming();
        v.search.OnInputValueChanged(kTyped.left(letters));
        benchmark::DoNotOptimize(v.search.liveGrid().count());
    }
}

void BM_SearchFloorNameScan(benchmark::State& state)
{
    const QString q = kTyped.left(int(state.range(0)));
    const auto items = loadedViews().list.items();
    for (auto _ : state) {
        int found = 0;
        for (const CosmeticsResponse& item : *items) {
            found += item.name.contains(q, Qt::CaseInsensitive) ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
}

constexpr double kPhoneWindow = 1700; // layout units of list a phone shows
constexpr int kScrollSteps = 2000;

void BM_ScrollGrid(benchmark::State& state)
{
    Views& v = loadedViews();
    CosmeticsGrid& grid = v.list.grid();
    grid.list().setMaskHeight(kPhoneWindow);
    std::vector<int> all(v.list.items()->size());
    for (int i = 0; i < int(all.size()); ++i) {
        all[size_t(i)] = i;
    }
    grid.show(v.list.items(), all, true, true);
    const int before = grid.cardsCreated();
    const int existing = grid.list().numItems() * CosmeticsCardRow::kCardsPerRow;
    int step = 0;
    for (auto _ : state) {
        grid.list().ReorderItemsByPos(1.0 - double(step % kScrollSteps) / (kScrollSteps - 1));
        ++step;
    }
    state.counters["cards"] = existing;
    state.counters["cardsWhileScrolling"] = grid.cardsCreated() - before;
    state.counters["fitPlusBuffer"] = (grid.list().numVisible() + 2) * CosmeticsCardRow::kCardsPerRow;
    state.SetItemsProcessed(state.iterations());
}

/// A row that costs nothing to fill: what the recycling itself costs.
struct EmptyRows final : ListUserInterface {
    void updatePrefab(int, QObject*) override { }
};

void BM_ScrollFloorEmptyRows(benchmark::State& state)
{
    ListManager list;
    list.setPrefab(
        CosmeticsCardRow::kWidth, CosmeticsCardRow::kHeight, [](QObject* parent) { return new QObject(parent); });
    list.setSpacing(CosmeticsGrid::kRowSpacing);
    list.setMaskHeight(kPhoneWindow);
    EmptyRows rows;
    list.Init(&rows, (kMajorItems + 2) / 3);
    int step = 0;
    for (auto _ : state) {
        list.ReorderItemsByPos(1.0 - double(step % kScrollSteps) / (kScrollSteps - 1));
        ++step;
    }
    state.SetItemsProcessed(state.iterations());
}

/// Prints the usual table, then the medians side by side with their floors.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    bool ReportContext(const Context& context) override { return ConsoleReporter::ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                const std::string key
                    = run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
                m_median[key] = run.GetAdjustedRealTime();
                for (const auto& [name, counter] : run.counters) {
                    m_counters[key + " " + name] = counter.value;
                }
            }
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nmedians (us unless noted)\n");
        row("decode 20,000 items", "BM_DecodeCatalogue", "BM_DecodeFloorSimdjson");
        row("choose copy, persisted wins: both decoded", "BM_ChooseCopyDecodingBoth/1", "BM_DecodeFloorSimdjson");
        row("choose copy, persisted wins: version first", "BM_ChooseCopyVersionFirst/1", "BM_DecodeFloorSimdjson");
        row("choose copy, persisted loses: both decoded", "BM_ChooseCopyDecodingBoth/0", "BM_DecodeFloorSimdjson");
        row("choose copy, persisted loses: version first", "BM_ChooseCopyVersionFirst/0", "BM_DecodeFloorSimdjson");
        row("merge 500 minor items (id hash)", "BM_MergeHashed", "BM_MergeOneByOne");
        row("hand-over: merge + snapshot", "BM_CatalogueHandOver", "BM_CopyCatalogueFloor");
        for (int letters = 2; letters <= 6; ++letters) {
            const std::string n = "/" + std::to_string(letters);
            row(std::to_string(letters) + " letters, typed on", "BM_SearchTyping" + n, "BM_SearchFloorNameScan" + n);
            row(std::to_string(letters) + " letters, fresh", "BM_SearchFresh" + n, "BM_SearchFloorNameScan" + n);
            row(std::to_string(letters) + " letters, typed + live grid", "BM_SearchLiveGrid" + n,
                "BM_SearchFloorNameScan" + n);
        }
        row("grid scroll step", "BM_ScrollGrid", "BM_ScrollFloorEmptyRows");
        for (const char* c : { "cards", "cardsWhileScrolling", "fitPlusBuffer" }) {
            const auto it = m_counters.find(std::string("BM_ScrollGrid ") + c);
            if (it != m_counters.end()) {
                std::printf("  %-48s %10.0f\n", c, it->second);
            }
        }
    }

private:
    void row(const std::string& label, const std::string& name, const std::string& floor)
    {
        const auto a = m_median.find(name);
        const auto f = m_median.find(floor);
        if (a == m_median.end() || f == m_median.end() || f->second <= 0) {
            return;
        }
        std::printf(
            "  %-48s %10.2f  floor %10.2f  %7.2fx\n", label.c_str(), a->second, f->second, a->second / f->second);
    }
    std::map<std::string, double> m_median;
    std::map<std::string, double> m_counters;
};

void medians(benchmark::internal::Benchmark* b)
{
    b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(BM_DecodeCatalogue)->Apply(medians);
BENCHMARK(BM_DecodeFloorSimdjson)->Apply(medians);
BENCHMARK(BM_ChooseCopyDecodingBoth)->Arg(1)->Arg(0)->Apply(medians);
BENCHMARK(BM_ChooseCopyVersionFirst)->Arg(1)->Arg(0)->Apply(medians);
BENCHMARK(BM_MergeHashed)->Apply(medians);
BENCHMARK(BM_MergeOneByOne)->Apply(medians);
BENCHMARK(BM_CatalogueHandOver)->Apply(medians);
BENCHMARK(BM_CopyCatalogueFloor)->Apply(medians);
BENCHMARK(BM_SearchTyping)->DenseRange(2, 6)->Apply(medians);
BENCHMARK(BM_SearchFresh)->DenseRange(2, 6)->Apply(medians);
BENCHMARK(BM_SearchLiveGrid)->DenseRange(2, 6)->Apply(medians);
BENCHMARK(BM_SearchFloorNameScan)->DenseRange(2, 6)->Apply(medians);
BENCHMARK(BM_ScrollGrid)->Apply(medians);
BENCHMARK(BM_ScrollFloorEmptyRows)->Apply(medians);

int main(int argc, char** argv)
{
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    Log::setEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    std::printf("Catalogue: %s, %zu items\n", catalogue().source, catalogue().major.cosmetics.size());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
