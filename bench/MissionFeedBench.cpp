// The mission feed's processing step as the app runs it: the controller and its sprite resolver
// come from the app's own wiring, the mission-icon table is the shipped "missionicons" set handed
// over by the data store, and the image cache is there to be asked for downloaded icons. Measured
// on feeds of 4 zones with 200 missions each (800, the size of a real feed) and 5,000 each (20,000,
// to show that the cost grows with the feed and not faster), next to the floor: a raw simdjson
// parse of the same bytes. A middle figure reads the bytes into the feed records without building
// anything. Every figure is the median of the repetitions; the table gives each per feed, per
// mission and against the floor.
#include "app/Shell.h"
#include "data/DataControlScript.h"
#include "images/SpriteResolver.h"
#include "platform/AnalyticsSink.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/FileStore.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/NotificationPermission.h"
#include "platform/NtfyPushService.h"
#include "platform/PrefStore.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"
#include "pve/missions/MissionsWiring.h"
#include "pve/missions/QELController.h"
#include "root/App.h"
#include "root/Wiring.h"
#include "services/FirebaseControl.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <string>

namespace {

using namespace lantern;

constexpr int kZones = 4;

/// A feed as the server sends it: every zone holds alerts, storms and group missions with
/// alert rewards among its special missions, and plain group and standard missions among its
/// normal ones, with reward texts that reach every filter row and card rule. Mission types come
/// from the icon table but for one, which has no icon and shows its acronym; quantities vary, so
/// the reward texts repeat as much as a real feed's do.
QByteArray makeFeed(int missionsPerZone)
{
    static const char* const zones[kZones] = { "Stonewood", "Plankerton", "Canny Valley", "Twine Peaks" };
    static const char* const alertRewards[] = {
        "vBucks x %d",
        "Survivor (Mythic)",
        "Hero: Stormwarden Ilse (Legendary)",
        "Hero XP x %d",
        "Mini Reward Llama x 1, Event Tickets (%d)",
        "PERK-UP! (Epic) x 2, PERK-UP! (Epic) x 2",
        "RE-PERK! x %d",
        "Schematic: Brambleguard Shotgun (Rare)",
        "Storm Shard x %d",
        "Gold x %d",
    };
    static const char* const stormCategories[] = { "StormLowCategory", "ElemementalZoneNatureCategory",
        "ElemementalZoneFireCategory", "ElemementalZoneWaterCategory" };
    static const char* const stormRewards[]
        = { "AMP-UP! x %d", "FROST-UP! x %d", "FIRE-UP! x %d", "Lightning in a Bottle x %d, Event Tickets (250)" };
    static const char* const missionRewards[] = { "Hero XP x %d, Schematic XP x 120, Survivor XP x 90",
        "Mini Reward Llama x 1, Planks x %d, Rough Ore x 12", "Schematic XP x %d, Pure Drop of Rain x 4" };
    static const char* const types[] = { "Ride the Lightning", "Retrieve the Data", "Fight the Storm",
        "Hold the Beacon", "Rescue the Lanternkeepers", "Mend the Wardstones", "Clear the Hollows",
        "Escort the Caravan", "Silence the Rift", "Deliver the Ember", "Relight the Lighthouse", "Chart the Fjord" };
    constexpr int kTypes = int(std::size(types));
    const auto text = [](const char* pattern, int i) {
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, pattern, 50 * (1 + i % 7));
        return std::string(buffer);
    };

    nlohmann::json feed { { "zones", nlohmann::json::array() } };
    for (int z = 0; z < kZones; ++z) {
        nlohmann::json special = nlohmann::json::array();
        nlohmann::json normal = nlohmann::json::array();
        for (int i = 0; i < missionsPerZone; ++i) {
            const std::string type = types[(i / 5) % kTypes];
            nlohmann::json m { { "missionType", type }, { "powerLevel", 1 + (i * 37) % 140 },
                { "missionRewardsASString", text(missionRewards[i % 3], i) }, { "expires", "2026-12-23T12:05:00Z" } };
            switch (i % 5) {
            case 0:
            case 1:
                m["missionCategory"] = "MiniBossCategory";
                m["alertRewardsASString"] = text(alertRewards[i % 10], i);
                special.push_back(m);
                break;
            case 2:
                m["missionCategory"] = stormCategories[i % 4];
                m["alertRewardsASString"] = text(stormRewards[i % 4], i);
                special.push_back(m);
                break;
            case 3:
                m["missionType"] = type + " (group)";
                m["missionCategory"] = "GroupCategory";
                m["alertRewardsASString"] = text(alertRewards[(i + 3) % 10], i);
                special.push_back(m);
                break;
            default:
                m["missionType"] = type + ((i % 2) ? " (group)" : "");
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

const QByteArray& feedOf(int missionsPerZone)
{
    static std::map<int, QByteArray> feeds;
    auto it = feeds.find(missionsPerZone);
    if (it == feeds.end()) {
        it = feeds.emplace(missionsPerZone, makeFeed(missionsPerZone)).first;
    }
    return it->second;
}

/// The analytics go nowhere here.
class NoAnalytics final : public AnalyticsSink {
public:
    void logEvent(const QString&, const QString&, const QVariant&) override { }
};

/// Nothing here reaches the network: a request (an icon the package lacks) fails at once.
class OfflineHttp final : public HttpClient {
public:
    QCoro::Task<HttpResponse> get(QString, HttpHeaders) override { co_return HttpResponse { {}, offline(), 0 }; }
    QCoro::Task<HttpResponse> post(QString, QByteArray, HttpHeaders) override
    {
        co_return HttpResponse { {}, offline(), 0 };
    }

private:
    static QString offline() { return QStringLiteral("offline"); }
};

/// The app's own wiring on real services, with the PvE mission icons handed over by the store.
struct Harness {
    QTemporaryDir dir;
    SystemClock clock;
    QtScheduler scheduler;
    OfflineHttp http;
    PrefStore prefs;
    FileStore files { dir.path() };
    Settings settings;
    DesktopDevice device;
    NoAnalytics sink;
    NtfyPushService push { http, scheduler, prefs, {} };
    DesktopNotificationPermission permission;
    FirebaseControl analytics { &sink, &push, {} };
    App app { Services { clock, scheduler, http, prefs, files, settings, device, analytics },
        PushServices { analytics, push, permission } };
    QELController* controller = nullptr;

    Harness()
    {
        const CoreContext core = wireCore(app);
        controller = &wireMissions(core).controller;
        // The reload of one set hands it over exactly as the PvE load does, without the rest of
        // the group and without the update check.
        core.data.UpdateData(QStringLiteral("colors"));
        core.data.UpdateData(QStringLiteral("missionicons"));
    }
};

Harness& harness()
{
    static Harness h;
    return h;
}

void BM_Processjson(benchmark::State& state)
{
    const QByteArray& feed = feedOf(int(state.range(0)));
    QELController& controller = *harness().controller;
    for (auto _ : state) {
        if (!controller.Processjson(feed, false)) {
            state.SkipWithError("the feed did not process");
            return;
        }
        benchmark::DoNotOptimize(controller.alerts().count());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kZones * state.range(0));
    state.SetBytesProcessed(int64_t(state.iterations()) * feed.size());
}

void BM_DecodeRecords(benchmark::State& state)
{
    const QByteArray& feed = feedOf(int(state.range(0)));
    for (auto _ : state) {
        auto response = decodeJson<MissionsResponse>(feed);
        benchmark::DoNotOptimize(response);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kZones * state.range(0));
    state.SetBytesProcessed(int64_t(state.iterations()) * feed.size());
}

void BM_RawParseFloor(benchmark::State& state)
{
    const QByteArray& feed = feedOf(int(state.range(0)));
    const simdjson::padded_string padded(feed.constData(), size_t(feed.size()));
    simdjson::dom::parser parser;
    for (auto _ : state) {
        auto doc = parser.parse(padded);
        if (doc.error()) {
            state.SkipWithError("simdjson could not parse the feed");
            return;
        }
        benchmark::DoNotOptimize(doc.value_unsafe());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kZones * state.range(0));
    state.SetBytesProcessed(int64_t(state.iterations()) * feed.size());
}

/// Prints the usual table, then each step's median per feed and per mission next to the floor
/// of the same feed.
class FeedReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred) {
                m_medianUs[run.run_name.function_name][std::stoi(run.run_name.args)] = run.GetAdjustedRealTime();
            }
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-18s %9s %9s %14s %16s %10s\n", "step", "missions", "KiB", "per feed (us)", "per mission (us)",
            "vs floor");
        for (const auto& [perZone, floor] : m_medianUs["BM_RawParseFloor"]) {
            const int missions = kZones * perZone;
            for (const char* name : { "BM_RawParseFloor", "BM_DecodeRecords", "BM_Processjson" }) {
                const auto& byFeed = m_medianUs[name];
                const auto it = byFeed.find(perZone);
                if (it == byFeed.end() || floor <= 0) {
                    continue;
                }
                std::printf("%-18s %9d %9lld %14.1f %16.3f %9.1fx\n", name, missions,
                    static_cast<long long>(feedOf(perZone).size() / 1024), it->second, it->second / missions,
                    it->second / floor);
            }
        }
    }

private:
    std::map<std::string, std::map<int, double>> m_medianUs;
};

} // namespace

BENCHMARK(BM_RawParseFloor)->Arg(200)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeRecords)->Arg(200)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Processjson)->Arg(200)->Arg(5000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // The app's shell loads its display font, which needs a GUI application.
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    Log::setEchoToStderr(false);
    // Medians of repetitions unless the command line asks otherwise.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=7";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, { repetitions.data(), aggregates.data() });
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    FeedReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
