// The map with 2,000 markers: building it on the first opening (markers placed, filter list,
// grid), showing and hiding its largest layer through its filter row (the stored choice, the
// block of rows and the view reading the rows it gets), and one pan/zoom frame's work. Each is
// measured next to the same work on an empty map in the same run. The markers are the shipped
// "mapmarkers" layers, repeated with small offsets until there are 2,000, with the shipped icons
// and a preference store on disk, as at run time.
#include "app/widgets/ColorResolveScript.h"
#include "images/SpriteResolver.h"
#include "platform/Device.h"
#include "platform/FileStore.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Scheduler.h"
#include "pvp/map/MapChestScript.h"
#include "pvp/map/MapMarkerFilterSettings.h"
#include "pvp/map/SpritePvPArt.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

using namespace lantern;

constexpr int kMarkers = 2000;

/// The shipped layers, each group's markers repeated with offsets, cut to `count` markers in all.
std::vector<MapMarkerType> layers(int count)
{
    const auto shipped
        = decodeJson<DataHolder<MapMarkerType>>(*FileStore::readResource(QStringLiteral("Data/mapmarkers")));
    std::vector<MapMarkerType> out = shipped->data;
    int total = 0;
    for (const MapMarkerType& layer : out) {
        for (const MapMarkers& group : layer.markers) {
            total += int(group.coords.size());
        }
    }
    const int copies = total > 0 ? (count + total - 1) / total : 0;
    int left = count;
    for (MapMarkerType& layer : out) {
        for (MapMarkers& group : layer.markers) {
            std::vector<MapCoord> coords;
            for (int k = 0; k < copies; ++k) {
                for (const MapCoord& c : group.coords) {
                    if (int(coords.size()) < left) {
                        coords.push_back({ std::fmod(c.lat + k * 7.5, 2048), std::fmod(c.lng + k * 5.25, 2048) });
                    }
                }
            }
            left -= int(coords.size());
            group.coords = std::move(coords);
        }
    }
    return out;
}

struct World {
    QTemporaryDir dir;
    PrefStore prefs { dir.filePath(QStringLiteral("prefs.sqlite")) };
    DesktopDevice device;
    QtScheduler scheduler;
    SpriteResolver sprites;
    ColorResolveScript colors;
    SpritePvPArt art { sprites, colors };

    std::unique_ptr<MapChestScript> map(const std::vector<MapMarkerType>& data)
    {
        auto m = std::make_unique<MapChestScript>(prefs, device, scheduler, art, MapChestScript::Pictures {});
        m->SetMarkerData(data);
        return m;
    }
};

int markerCount(const std::vector<MapMarkerType>& data)
{
    int n = 0;
    for (const auto& layer : data) {
        for (const auto& group : layer.markers) {
            n += int(group.coords.size());
        }
    }
    return n;
}

/// Reads what a marker delegate binds, for every row in [first, last].
double readRows(const MapMarkerModel& model, int first, int last)
{
    double sum = 0;
    for (int row = first; row <= last; ++row) {
        const QModelIndex at = model.index(row);
        sum += model.data(at, MapMarkerModel::XRole).toDouble() + model.data(at, MapMarkerModel::YRole).toDouble()
            + model.data(at, MapMarkerModel::OpacityRole).toDouble();
        benchmark::DoNotOptimize(model.data(at, MapMarkerModel::IconRole));
    }
    return sum;
}

/// The first opening. The icons were warmed when the data arrived, so that is left out; the
/// floor is a map without layers.
void BM_PlaceMarkers(benchmark::State& state)
{
    World world;
    const auto data = state.range(0) == 0 ? std::vector<MapMarkerType> {} : layers(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto map = world.map(data);
        state.ResumeTiming();
        map->loadIfNeeded();
        benchmark::DoNotOptimize(map->markers().rowCount());
        state.PauseTiming();
        map.reset();
        state.ResumeTiming();
    }
    state.counters["markers"] = markerCount(data);
    state.counters["layers"] = double(data.size());
}
BENCHMARK(BM_PlaceMarkers)
    ->Arg(0)
    ->Arg(kMarkers)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_ToggleLargestLayer(benchmark::State& state)
{
    World world;
    // The floor: one layer without markers, so the toggle is the stored choice and the filter
    // row alone.
    const auto data = state.range(0) == 0
        ? std::vector<MapMarkerType> { MapMarkerType { QStringLiteral("Chests"), QStringLiteral("chest"), {}, {} } }
        : layers(int(state.range(0)));
    auto map = world.map(data);
    map->loadIfNeeded();
    auto* row = qobject_cast<MapMarkerFilterSettings*>(map->filter().rows().front());
    MapMarkerModel& model = map->markers();
    int inserted = 0;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
        inserted = last - first + 1;
        benchmark::DoNotOptimize(readRows(model, first, last));
    });
    for (auto _ : state) {
        row->Clicked(); // hide
        row->Clicked(); // show again: the view reads the block it gets back
    }
    state.counters["layer_markers"] = inserted;
    state.counters["markers"] = markerCount(data);
}
BENCHMARK(BM_ToggleLargestLayer)
    ->Arg(0)
    ->Arg(kMarkers)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

/// One frame of a pan with a pinch: the viewport moves and the scale crosses the zoom levels, so
/// the strips move every frame and the labels change size now and then.
void BM_PanZoomFrame(benchmark::State& state)
{
    World world;
    auto map = world.map(state.range(0) == 0 ? std::vector<MapMarkerType> {} : layers(int(state.range(0))));
    map->loadIfNeeded();
    MapGridScript& grid = map->grid();
    double t = 0;
    for (auto _ : state) {
        t += 1;
        const double scale = 1 + 1.5 * (1 + std::sin(t * 0.05));
        grid.viewportChanged(std::fmod(t * 13, 2048) * scale, std::fmod(t * 7, 2048) * scale, scale);
        benchmark::DoNotOptimize(grid.stripX());
    }
    state.counters["markers"] = map->markers().rowCount();
    state.counters["zoom_level"] = grid.zoomLevel();
}
BENCHMARK(BM_PanZoomFrame)->Arg(0)->Arg(kMarkers)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Log::setEchoToStderr(false); // the zoom-level lines would swamp the figures
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
