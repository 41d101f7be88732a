// Loads at the game's real scale through the app's own store and controller, wired as at run
// time, and measures how long the UI thread stays busy: the longest single event-loop turn (from
// the loop handing an event over to the handler returning) while each load runs, and the load's
// whole time until its records are shown. A frame is 16 ms, so a turn longer than that is a
// dropped frame. Large copies and feeds are decoded on a worker; the "in place" column is the
// same load with every decode in the call that asked for it, as before they moved.
// - the 20,000-item cosmetics catalogue (tools/datagen/scale.py) as the persisted copy, reloaded
//   through the store; floor: the shipped catalogue through the same reload;
// - a 30 MB weapons set (the shipped records repeated) as the persisted copy; floor: the shipped set;
// - a 20,000-mission feed arriving at the mission controller, after the store has handed it the
//   mission icon table; floor: a feed of 800 missions through the same controller.
// Each figure is the median of repetitions, each in a freshly wired app.
#include "app/Shell.h"
#include "data/DataControlScript.h"
#include "data/VersionedLoad.h"
#include "platform/AnalyticsSink.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/FileStore.h"
#include "platform/Log.h"
#include "platform/NotificationPermission.h"
#include "platform/NtfyPushService.h"
#include "platform/PrefStore.h"
#include "platform/QtHttpClient.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"
#include "pve/missions/QELController.h"
#include "root/App.h"
#include "root/Wiring.h"
#include "services/FirebaseControl.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

using namespace lantern;

constexpr int kRepetitions = 5;
constexpr double kFrameMs = 16.0;
// How long the loop keeps running after a load returns, so work it posted is measured too.
constexpr int kSettleMs = 300;

/// The analytics go nowhere here.
class NoAnalytics final : public AnalyticsSink {
public:
    void logEvent(const QString&, const QString&, const QVariant&) override { }
};

/// The app wired as at run time on a fresh private directory, with no update checks and no
/// supporter roster, so nothing reaches the network.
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
    NtfyPushService push { http, scheduler, prefs, {} };
    DesktopNotificationPermission permission;
    FirebaseControl analytics { &sink, &push, {} };
    App app { Services { clock, scheduler, http, prefs, files, settings, device, analytics },
        PushServices { analytics, push, permission } };
    Wired wired = wireAll(app);

    Harness()
    {
        wired.core.data.setUpdateChecker(nullptr);
        wired.core.data.setRosterStart({});
    }
};

/// The application, timing every event it delivers from the event loop: the longest single
/// delivery while a load runs is the longest time the UI thread could not draw a frame.
class TimedApplication final : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (m_depth++ > 0) {
            const bool handled = QGuiApplication::notify(receiver, event);
            --m_depth;
            return handled;
        }
        QElapsedTimer timer;
        timer.start();
        const bool handled = QGuiApplication::notify(receiver, event);
        --m_depth;
        m_longestMs = std::max(m_longestMs, double(timer.nsecsElapsed()) / 1e6);
        return handled;
    }
    void resetLongest() { m_longestMs = 0; }
    [[nodiscard]] double longestMs() const { return m_longestMs; }

private:
    int m_depth = 0;
    double m_longestMs = 0;
};

TimedApplication* timedApp()
{
    return static_cast<TimedApplication*>(QCoreApplication::instance());
}

struct Figures {
    double longestTurnMs = 0;
    double loadMs = 0;
};

/// Runs `load` from the event loop, as the app's own loads run, and measures it until `done`
/// holds (work handed to a worker comes back on the loop): the load's time is from the call
/// until then.
Figures measure(const std::function<bool()>& load, const std::function<bool()>& done)
{
    Figures figures;
    bool ok = true;
    QEventLoop loop;
    QElapsedTimer timer;
    QTimer check;
    timedApp()->resetLongest();
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done()) {
            check.stop();
            figures.loadMs = double(timer.nsecsElapsed()) / 1e6;
            QTimer::singleShot(kSettleMs, &loop, &QEventLoop::quit);
        }
    });
    QTimer::singleShot(0, &loop, [&] {
        timer.start();
        ok = load();
        check.start(1);
    });
    loop.exec();
    figures.longestTurnMs = timedApp()->longestMs();
    if (!ok) {
        figures.longestTurnMs = -1;
    }
    return figures;
}

/// A feed of `missions` spread over four zones, with the mix of categories and reward texts the
/// server sends, expiring a day after now.
QByteArray makeFeed(int missions, const Clock& clock)
{
    static const char* const zones[] = { "Stonewood", "Plankerton", "Canny Valley", "Twine Peaks" };
    static const char* const categories[] = { "MiniBossCategory", "StormLowCategory", "GroupCategory",
        "StandardCategory", "ElemementalZoneFireCategory" };
    static const char* const alerts[] = { "vBucks x 50", "Survivor (Mythic)", "Hero XP x 300", "PERK-UP! (Epic) x 2",
        "Schematic: Brambleguard Shotgun (Rare)", "AMP-UP! x 20", "Storm Shard x 12" };
    static const char* const rewards[] = { "Hero XP x 150, Schematic XP x 120, Survivor XP x 90",
        "Mini Reward Llama x 1, Planks x 30, Rough Ore x 12", "Schematic XP x 200, Pure Drop of Rain x 4" };
    static const char* const types[]
        = { "Ride the Lightning", "Retrieve the Data", "Fight the Storm", "Hold the Beacon" };
    const std::string expires = clock.now().toUTC().addDays(1).toString(Qt::ISODate).toStdString();
    nlohmann::json feed { { "zones", nlohmann::json::array() } };
    for (int z = 0; z < 4; ++z) {
        nlohmann::json special = nlohmann::json::array();
        nlohmann::json normal = nlohmann::json::array();
        for (int i = z; i < missions; i += 4) {
            const char* category = categories[i % 5];
            nlohmann::json m { { "missionType", types[i % 4] }, { "powerLevel", 1 + (i * 37) % 140 },
                { "missionRewardsASString", rewards[i % 3] }, { "expires", expires }, { "missionCategory", category } };
            if (i % 5 == 3) {
                normal.push_back(m);
            } else {
                m["alertRewardsASString"] = alerts[i % 7];
                special.push_back(m);
            }
        }
        feed["zones"].push_back(
            { { "zoneName", zones[z] }, { "specialMissions", special }, { "normalMissions", normal } });
    }
    return QByteArray::fromStdString(feed.dump());
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

/// Medians of `kRepetitions` runs, each on a fresh harness that `prepare` sets up; a run ends when
/// `done` holds.
Figures repeat(const std::function<void(Harness&)>& prepare, const std::function<bool(Harness&)>& load,
    const std::function<bool(Harness&)>& done)
{
    std::vector<double> turns;
    std::vector<double> loads;
    for (int r = 0; r < kRepetitions; ++r) {
        Harness h;
        prepare(h);
        const Figures f = measure([&] { return load(h); }, [&] { return done(h); });
        turns.push_back(f.longestTurnMs);
        loads.push_back(f.loadMs);
    }
    return { median(turns), median(loads) };
}

/// `prepare`, on an app whose store and mission list decode everything in the call that asks,
/// as before long decodes moved to a worker: what the worker saves.
std::function<void(Harness&)> inPlace(std::function<void(Harness&)> prepare)
{
    return [prepare = std::move(prepare)](Harness& h) {
        h.wired.core.data.setBackgroundWork(nullptr);
        h.wired.missions.controller.setBackgroundWork(nullptr);
        prepare(h);
    };
}

void row(const char* what, const Figures& app, const Figures& inPlace, const Figures& floor)
{
    std::printf("%-34s %10.1f %10.1f %10.1f %10.1f %10.1f %8s\n", what, app.longestTurnMs, app.loadMs,
        inPlace.longestTurnMs, floor.longestTurnMs, floor.loadMs, app.longestTurnMs > kFrameMs ? "over" : "within");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication qapp(argc, argv);
    Log::setEchoToStderr(false);

    const QString catalogue = QStringLiteral("cosmetics-major");
    QFile scale(QStringLiteral(LANTERN_SOURCE_DIR "/tools/contentserver/content/scale/cosmetics-major.json"));
    if (!scale.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no scale catalogue: run python3 tools/datagen/scale.py first\n");
        return 1;
    }
    const QByteArray scaleBytes = scale.readAll();
    const auto reloadCatalogue = [](Harness& h) {
        h.wired.core.data.UpdateData(QStringLiteral("cosmetics-major"));
        return true;
    };
    const auto catalogueLoaded = [catalogue](Harness& h) {
        return !h.wired.core.data.busy() && h.wired.core.data.getFileVersion(catalogue) >= 0;
    };
    const Figures shippedCatalogue = repeat([](Harness&) {}, reloadCatalogue, catalogueLoaded);
    const auto persistCatalogue = [&](Harness& h) { h.files.write(persistedDataPath(catalogue), scaleBytes); };
    const Figures scaleCatalogue = repeat(persistCatalogue, reloadCatalogue, catalogueLoaded);
    const Figures scaleCatalogueInPlace = repeat(inPlace(persistCatalogue), reloadCatalogue, catalogueLoaded);

    // A 30 MB weapons set: the shipped records repeated, at a version above the shipped one.
    const QString weapons = QStringLiteral("stw_weapons");
    const QByteArray bigWeapons = [&] {
        nlohmann::json doc = nlohmann::json::parse(FileStore::readResource(shippedDataPath(weapons))->toStdString());
        const nlohmann::json one = doc["data"];
        const size_t perCopy = one.dump().size();
        doc["version"] = doc["version"].get<int>() + 1;
        doc["data"] = nlohmann::json::array();
        for (size_t bytes = 0; bytes < 30u * 1024 * 1024; bytes += perCopy) {
            for (const auto& record : one) {
                doc["data"].push_back(record);
            }
        }
        return QByteArray::fromStdString(doc.dump());
    }();
    const auto reloadWeapons = [weapons](Harness& h) {
        h.wired.core.data.UpdateData(weapons);
        return true;
    };
    const auto weaponsLoaded
        = [weapons](Harness& h) { return !h.wired.core.data.busy() && h.wired.core.data.getFileVersion(weapons) >= 0; };
    const Figures shippedWeapons = repeat([](Harness&) {}, reloadWeapons, weaponsLoaded);
    const auto persistWeapons = [&](Harness& h) { h.files.write(persistedDataPath(weapons), bigWeapons); };
    const Figures bigWeaponSet = repeat(persistWeapons, reloadWeapons, weaponsLoaded);
    const Figures bigWeaponSetInPlace = repeat(inPlace(persistWeapons), reloadWeapons, weaponsLoaded);

    const auto withIcons = [](Harness& h) { h.wired.core.data.UpdateData(QStringLiteral("missionicons")); };
    const SystemClock clock;
    const QByteArray smallFeed = makeFeed(800, clock);
    const QByteArray largeFeed = makeFeed(20000, clock);
    // As a fetched feed arrives: shown at once when small, built in the background when large.
    const auto showFeed = [](const QByteArray& feed) {
        return [feed](Harness& h) {
            h.wired.missions.controller.show(feed, false);
            return true;
        };
    };
    const auto feedShown = [](Harness& h) {
        return !h.wired.missions.controller.busy() && h.wired.missions.controller.alerts().count() > 0;
    };
    const Figures feed800 = repeat(withIcons, showFeed(smallFeed), feedShown);
    const Figures feed20000 = repeat(withIcons, showFeed(largeFeed), feedShown);
    const Figures feed20000InPlace = repeat(inPlace(withIcons), showFeed(largeFeed), feedShown);

    std::printf("\nmedians of %d runs (ms); a turn over %.0f ms drops a frame\n", kRepetitions, kFrameMs);
    std::printf("%-34s %10s %10s %10s %10s %10s %8s\n", "load", "turn", "load", "in place", "floor turn", "floor load",
        "frame");
    row("catalogue 20,000 items (persisted)", scaleCatalogue, scaleCatalogueInPlace, shippedCatalogue);
    std::printf(
        "  scale catalogue: %lld bytes; floor: the shipped catalogue\n", static_cast<long long>(scaleBytes.size()));
    row("weapons set of 30 MB (persisted)", bigWeaponSet, bigWeaponSetInPlace, shippedWeapons);
    std::printf("  weapons: %lld bytes; floor: the shipped set\n", static_cast<long long>(bigWeapons.size()));
    row("mission feed 20,000 missions", feed20000, feed20000InPlace, feed800);
    std::printf("  feed: %lld bytes; floor: a feed of 800 missions (%lld bytes)\n",
        static_cast<long long>(largeFeed.size()), static_cast<long long>(smallFeed.size()));
    return 0;
}
