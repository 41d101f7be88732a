// The news panel's fill from a 500-article news document (parse, file every article by type,
// lay out the official videos, hand the curated lists to the video panel, measure the lists),
// next to its floor: a raw JSON parse of the same bytes with the engine the records are read
// with. The goal is one frame's budget at the app's frame rate. Medians of repeated runs.
#include "app/Panel.h"
#include "app/settings/SettingsScript.h"
#include "feeds/NewsControllerScript.h"
#include "feeds/VideosPanelScript.h"
#include "images/ImageCache.h"
#include "images/PictureRegistry.h"
#include "platform/AnalyticsSink.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/FileStore.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/QtHttpClient.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"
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

constexpr int kArticles = 500;

/// A document as the server sends it: the three shown types, one in ten of a type the panel
/// skips, a third without a message, and the video lists of the served document's size.
QByteArray makeDocument()
{
    static const char* const types[] = { "Announcement", "Forums", "SkarveldInsider" };
    nlohmann::ordered_json doc;
    doc["updated"] = "2026-12-20T10:00:00Z";
    auto& news = doc["news"] = nlohmann::ordered_json::array();
    for (int i = 0; i < kArticles; ++i) {
        const std::string n = std::to_string(i);
        news.push_back({ { "title", "Article " + n + ": the storm over the skerries" },
            { "message", i % 3 == 0 ? "" : "What changed on the island this week, and what comes next." },
            { "posted", "2026-12-20" }, { "url", "https://news.skarveld.example/articles/" + n },
            { "type", i % 10 == 9 ? "Livestream" : types[i % 3] }, { "gameMode", "br" } });
    }
    const auto videos = [](const char* prefix, int count) {
        auto list = nlohmann::ordered_json::array();
        for (int i = 0; i < count; ++i) {
            const std::string id = prefix + std::to_string(i);
            list.push_back(
                { { "title", "Video " + id }, { "thumb", "https://cdn.skarveld.example/news/thumb-" + id + ".png" },
                    { "videoId", id }, { "date", "2026-12-19" } });
        }
        return list;
    };
    doc["officialYT"] = videos("off", 8);
    doc["emotesYT"] = videos("emo", 4);
    doc["dailyYT"] = videos("br", 10);
    doc["stwYT"] = videos("stw", 8);
    return QByteArray::fromStdString(doc.dump());
}

const QByteArray& document()
{
    static const QByteArray bytes = makeDocument();
    return bytes;
}

class NullSink final : public AnalyticsSink {
public:
    void logEvent(const QString&, const QString&, const QVariant&) override { }
};

class QuietDevice final : public Device {
public:
    void openUrl(const QString&) override { }
    void share(const QString&, const QString&, const QString&) override { }
    void toast(const QString&, int) override { }
    void requestReview() override { }
    void composeMail(const QString&, const QString&) override { }
    [[nodiscard]] QString osDescription() const override { return {}; }
    [[nodiscard]] Platform platform() const override { return Platform::Desktop; }
    void leaveApp() override { }
};

void BM_RawParseFloor(benchmark::State& state)
{
    const QByteArray& bytes = document();
    for (auto _ : state) {
        auto doc = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd());
        benchmark::DoNotOptimize(doc);
    }
}

void BM_DecodeRecords(benchmark::State& state)
{
    const QByteArray& bytes = document();
    for (auto _ : state) {
        auto doc = decodeJson<NewsData>(bytes);
        benchmark::DoNotOptimize(doc);
    }
}

/// The real controller on the services it has at run time: the image cache and picture
/// registry of the cells, the preference store of the badges, the video panel it hands on to.
void BM_Processjson(benchmark::State& state)
{
    QTemporaryDir dir;
    Settings settings;
    SystemClock clock;
    QtScheduler scheduler;
    QtHttpClient http(20000, 1 << 20);
    PrefStore prefs(dir.filePath(QStringLiteral("prefs.sqlite")));
    FileStore files(dir.filePath(QStringLiteral("private")));
    QuietDevice device;
    NullSink sink;
    FirebaseControl analytics(&sink);
    PictureRegistry registry(files.root());
    ImageCache cache(http, files, scheduler, prefs, settings);
    const VideoCellServices cells { &cache, &registry, &device, settings.get(QStringLiteral("videoWatchBaseUrl")) };
    Panel newsPanel(QStringLiteral("NewsPanel"), nullptr);
    Panel videosPanel(QStringLiteral("VideosPanel"), nullptr);
    VideosPanelScript videos(prefs, cells, &videosPanel);
    NewsControllerScript news(NewsControllerScript::Deps {
        http, clock, prefs, device, analytics, settings.get(QStringLiteral("newsUrl")), cells, &newsPanel, &videos });
    const QByteArray& bytes = document();
    for (auto _ : state) {
        const bool ok = news.Processjson(bytes, false);
        benchmark::DoNotOptimize(ok);
    }
    if (news.announcements()->count() + news.forums()->count() + news.insider()->count() != 450) {
        state.SkipWithError("the lists do not hold the 450 shown articles");
    }
}

/// Prints the usual table, then the medians next to the floor and the frame budget.
class NewsReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred) {
                m_medianUs[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double floor = m_medianUs["BM_RawParseFloor"];
        const double budgetUs = 1e6 / SettingsScript::kTargetFrameRate;
        std::printf("\nnews document: %d articles, %lld bytes; frame budget %.0f us at %d fps\n", kArticles,
            static_cast<long long>(document().size()), budgetUs, SettingsScript::kTargetFrameRate);
        std::printf("%-18s %14s %10s %12s\n", "step", "median (us)", "vs floor", "of a frame");
        for (const char* name : { "BM_RawParseFloor", "BM_DecodeRecords", "BM_Processjson" }) {
            const auto it = m_medianUs.find(name);
            if (it == m_medianUs.end() || floor <= 0) {
                continue;
            }
            std::printf(
                "%-18s %14.1f %9.1fx %11.1f%%\n", name, it->second, it->second / floor, 100 * it->second / budgetUs);
        }
    }

private:
    std::map<std::string, double> m_medianUs;
};

} // namespace

BENCHMARK(BM_RawParseFloor)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeRecords)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Processjson)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Log::setEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    NewsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
