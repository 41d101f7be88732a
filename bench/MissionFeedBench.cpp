// The mission feed's processing step (parse, split each zone, sort, filter, build every card and
// fill the three lists) on a feed of 4 zones with 200 missions each, next to its floor: a raw
// JSON parse of the same bytes with the engine the records are read with. A middle figure reads
// the bytes into the feed records without building anything. Reports time per feed and per
// mission, and the ratio to the floor.
#include "app/DialogPanelScript.h"
#include "app/Shell.h"
#include "app/widgets/ColorResolveScript.h"
#include "images/SpriteResolver.h"
#include "platform/AnalyticsSink.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/FileStore.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/QtHttpClient.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"
#include "pve/missions/QELController.h"
#include "root/App.h"
#include "services/FirebaseControl.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using namespace lantern;

constexpr int kZones = 4;
constexpr int kMissionsPerZone = 200;
constexpr int kMissions = kZones * kMissionsPerZone;

/// A feed as the server sends it: every zone holds alerts, storms and group missions with
/// alert rewards among its special missions, and plain group and standard missions among its
/// normal ones, with reward texts that reach every filter row and card rule.
QByteArray makeFeed()
{
    static const char* const zones[kZones] = { "Stonewood", "Plankerton", "Canny Valley", "Twine Peaks" };
    static const char* const alertRewards[] = {
        "vBucks x 50",
        "Survivor (Mythic)",
        "Hero: Stormwarden Ilse (Legendary)",
        "Hero XP x 300",
        "Mini Reward Llama x 1, Event Tickets (250)",
        "PERK-UP! (Epic) x 2, PERK-UP! (Epic) x 2",
        "RE-PERK! x 15",
        "Schematic: Brambleguard Shotgun (Rare)",
        "Storm Shard x 12",
        "Gold x 1200",
    };
    static const char* const stormCategories[] = { "StormLowCategory", "ElemementalZoneNatureCategory",
        "ElemementalZoneFireCategory", "ElemementalZoneWaterCategory" };
    static const char* const stormRewards[]
        = { "AMP-UP! x 20", "FROST-UP! x 20", "FIRE-UP! x 10", "Lightning in a Bottle x 8, Event Tickets (250)" };
    static const char* const missionRewards[] = { "Hero XP x 150, Schematic XP x 120, Survivor XP x 90",
        "Mini Reward Llama x 1, Planks x 30, Rough Ore x 12", "Schematic XP x 200, Pure Drop of Rain x 4" };
    static const char* const types[]
        = { "Ride the Lightning", "Retrieve the Data", "Fight the Storm", "Hold the Beacon" };

    nlohmann::json feed { { "zones", nlohmann::json::array() } };
    for (int z = 0; z < kZones; ++z) {
        nlohmann::json special = nlohmann::json::array();
        nlohmann::json normal = nlohmann::json::array();
        for (int i = 0; i < kMissionsPerZone; ++i) {
            nlohmann::json m { { "missionType", types[i % 4] }, { "powerLevel", 1 + (i * 37) % 140 },
                { "missionRewardsASString", missionRewards[i % 3] }, { "expires", "2026-12-23T12:05:00Z" } };
            switch (i % 5) {
            case 0:
            case 1:
                m["missionCategory"] = "MiniBossCategory";
                m["alertRewardsASString"] = alertRewards[i % 10];
                special.push_back(m);
                break;
            case 2:
                m["missionCategory"] = stormCategories[i % 4];
                m["alertRewardsASString"] = stormRewards[i % 4];
                special.push_back(m);
                break;
            case 3:
                m["missionType"] = std::string(types[i % 4]) + " (group)";
                m["missionCategory"] = "GroupCategory";
                m["alertRewardsASString"] = alertRewards[(i + 3) % 10];
                special.push_back(m);
                break;
            default:
                m["missionType"] = std::string(types[i % 4]) + ((i % 2) ? " (group)" : "");
                m["missionCategory"] = (i % 2) ? "GroupCategory" : "StandardCategory";
                normal.push_back(m);
                break;
            }
        }
        feed["zones"].push_back(
            { { "zoneName", zones[z] }, { "specialMissions", special }, { "normalMissions", normal } });
    }
    return QByteArray::fromStdString(feed.dump());
}

/// The analytics go nowhere here.
class NoAnalytics final : public AnalyticsSink {
public:
    void logEvent(const QString&, const QString&, const QVariant&) override { }
};

/// An app on real services that never reach the network.
struct Harness {
    QTemporaryDir dir;
    SystemClock clock;
    QtScheduler scheduler;
    QtHttpClient http { 1000, 1024 * 1024 };
    PrefStore prefs;
    FileStore files { dir.path() };
    Settings settings;
    DesktopDevice device;
    NoAnalytics sink;
    FirebaseControl analytics { &sink };
    App app { Services { clock, scheduler, http, prefs, files, settings, device, analytics } };
    SpriteResolver sprites;
    ColorResolveScript colors;
    QELController controller { app.services(), app.shell().infoDialog(), sprites, colors };

    Harness()
    {
        colors.SetColorData({ { QStringLiteral("rare"), QStringLiteral("#3d9df2") },
            { QStringLiteral("epic"), QStringLiteral("#b45af2") },
            { QStringLiteral("legendary"), QStringLiteral("#f5a623") },
            { QStringLiteral("mythic"), QStringLiteral("#f2d23d") } });
    }
};

const QByteArray& feed()
{
    static const QByteArray bytes = makeFeed();
    return bytes;
}

void BM_Processjson(benchmark::State& state)
{
    Harness h;
    for (auto _ : state) {
        if (!h.controller.Processjson(feed(), false)) {
            state.SkipWithError("the feed did not process");
            return;
        }
        benchmark::DoNotOptimize(h.controller.alerts().count());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kMissions);
    state.SetBytesProcessed(int64_t(state.iterations()) * feed().size());
}

void BM_DecodeRecords(benchmark::State& state)
{
    for (auto _ : state) {
        auto response = decodeJson<MissionsResponse>(feed());
        benchmark::DoNotOptimize(response);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kMissions);
    state.SetBytesProcessed(int64_t(state.iterations()) * feed().size());
}

void BM_RawParseFloor(benchmark::State& state)
{
    const QByteArray& bytes = feed();
    for (auto _ : state) {
        auto doc = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd());
        benchmark::DoNotOptimize(doc);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kMissions);
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

/// Prints the usual table, then each step per feed and per mission next to the floor.
class FeedReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                m_perFeedUs[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double floor = m_perFeedUs["BM_RawParseFloor"];
        std::printf("\nfeed: %d zones x %d missions, %lld bytes\n", kZones, kMissionsPerZone,
            static_cast<long long>(feed().size()));
        std::printf("%-20s %14s %16s %10s\n", "step", "per feed (us)", "per mission (us)", "vs floor");
        for (const char* name : { "BM_RawParseFloor", "BM_DecodeRecords", "BM_Processjson" }) {
            const auto it = m_perFeedUs.find(name);
            if (it == m_perFeedUs.end() || floor <= 0) {
                continue;
            }
            std::printf("%-20s %14.1f %16.3f %9.1fx\n", name, it->second, it->second / kMissions, it->second / floor);
        }
    }

private:
    std::map<std::string, double> m_perFeedUs;
};

} // namespace

BENCHMARK(BM_RawParseFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeRecords)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Processjson)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Log::setEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    FeedReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
