// The statistics views' answer handling, each next to its floor: a raw simdjson parse of the same
// bytes with the engine the records are read with. Measured: a PvP search from the tap to the
// shown stats block (request body, decode, mode filter, block, hand-over to the comparison), the
// five comparison cards, the leaderboard from its answer to 50 rows, and a PvE profile of 40 rows
// whose icons are looked up among the shipped pictures. Medians of 9 repetitions.
#include "app/DialogPanelScript.h"
#include "app/Panel.h"
#include "platform/AnalyticsSink.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"
#include "pvp/stats/QELLeaderboardScript.h"
#include "pvp/stats/QELPvESearchScript.h"
#include "pvp/stats/QELPvPCompareScript.h"
#include "pvp/stats/QELPvPSearchScript.h"
#include "pvp/stats/StatsClient.h"
#include "services/FirebaseControl.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <string>

namespace {

using namespace lantern;

// Three input modes times three team modes. leaderboardAnswer picks the team with b / 3 from a
// table of three, so a tenth board would read past its end.
constexpr int kBoards = 9;
constexpr int kBoardEntries = 100;
constexpr int kProfileRows = 40;

// The seed scales the counts so that the modes differ: seed 2 gives 2468 kills and 174 wins. The
// three ratios are sent as strings and stay the same for every seed.
nlohmann::json modeBlock(const char* name, int seed)
{
    return { { "name", name }, { "kills", 1234 * seed }, { "wins", 87 * seed }, { "secondPlace", 140 * seed },
        { "thirdPlace", 260 * seed }, { "score", 456789 * seed }, { "matches", 1500 * seed },
        { "outlived", 40000 * seed }, { "winPercentage", "5.8" }, { "killsPerMatch", "0.82" },
        { "killsPerDeath", "0.87" } };
}

QByteArray statsAnswer(const char* name)
{
    // "totals" occurs at two levels: the outer object holds the five mode blocks, and one of those
    // blocks has the same name.
    nlohmann::json answer { { "epicName", name }, { "error", "" }, { "updated", "2026-12-23T09:45:00Z" },
        { "stale", false },
        { "totals",
            { { "totals", modeBlock("totals", 5) }, { "solo", modeBlock("solo", 1) }, { "duos", modeBlock("duos", 2) },
                { "squads", modeBlock("squads", 3) }, { "ltm", modeBlock("ltm", 4) } } } };
    return QByteArray::fromStdString(answer.dump());
}

QByteArray leaderboardAnswer()
{
    static const char* const inputs[] = { "keyboardmouse", "gamepad", "touch" };
    static const char* const teams[] = { "defaultsolo", "defaultduo", "defaultsquad" };
    nlohmann::json boards = nlohmann::json::array();
    for (int b = 0; b < kBoards; ++b) {
        nlohmann::json entries = nlohmann::json::array();
        for (int i = 0; i < kBoardEntries; ++i) {
            // The Ñ puts multi-byte UTF-8 into every name, so decoding isn't measured on plain
            // ASCII alone. Values fall from 5000 to 4901, so each board arrives already in
            // descending order.
            entries.push_back({ { "accountId", "acc-" + std::to_string(b) + "-" + std::to_string(i) },
                { "name", "Player Ñame " + std::to_string(i) }, { "value", 5000 - i } });
        }
        // The remainder picks the input and the quotient the team, so each pairing occurs once:
        // board 5 is "touch" with "defaultduo".
        boards.push_back({ { "inputMode", inputs[b % 3] }, { "teamMode", teams[b / 3] }, { "entries", entries } });
    }
    return QByteArray::fromStdString(nlohmann::json { { "leaderboards", boards } }.dump());
}

QByteArray profileAnswer()
{
    // Names of shipped shared icons, and a few that are not shipped.
    static const char* const icons[]
        = { "Gold", "HeroXP", "SchematicXP", "SurvivorXP", "VBucks", "StormShard", "NoSuchIcon", "" };
    nlohmann::json rows = nlohmann::json::array();
    // Forty rows over eight icon names use each name five times, so repeated lookups of the same
    // name are part of the measure.
    for (int i = 0; i < kProfileRows; ++i) {
        rows.push_back({ { "name", "Row " + std::to_string(i) }, { "value", std::to_string(i * 1000) },
            { "icon", icons[i % 8] } });
    }
    return QByteArray::fromStdString(nlohmann::json { { "displayName", "Builder Bob" }, { "stats", rows } }.dump());
}

/// Answers every request at once with the document set for its path's last part.
class ImmediateHttp final : public HttpClient {
public:
    // Keys are URL endings. The floor benchmarks read their bytes from this same map, so a floor
    // parses exactly what its measured counterpart is served.
    std::map<QString, QByteArray> bodies;

    // Nothing is awaited here and a QCoro task starts running when called, so the answer is ready
    // on return. That lets the benchmarks read results straight after a search, although main
    // never runs an event loop.
    QCoro::Task<HttpResponse> get(QString url, HttpHeaders) override
    {
        HttpResponse response { answerFor(url), {}, 200 };
        co_return response;
    }
    // The request body is ignored: whichever player is asked for, the stats path answers with the
    // one stored profile.
    QCoro::Task<HttpResponse> post(QString url, QByteArray, HttpHeaders) override
    {
        HttpResponse response { answerFor(url), {}, 200 };
        co_return response;
    }

private:
    QByteArray answerFor(const QString& url) const
    {
        for (const auto& [path, body] : bodies) {
            if (url.endsWith(path)) {
                return body;
            }
        }
        // An unmatched path gets an empty body, still with status 200, so a wrong key shows up as
        // a decoding problem and not as an HTTP error.
        return {};
    }
};

class NoAnalytics final : public AnalyticsSink {
public:
    void logEvent(const QString&, const QString&, const QVariant&) override { }
};

/// The statistics controllers on real services that never reach the network.
struct Harness {
    // Runs once all the members below are built. The answers are stored and firebase is marked
    // ready before either controller is started.
    Harness()
    {
        http.bodies[QStringLiteral("br/stats/")] = statsAnswer("Storm Chaser");
        http.bodies[QStringLiteral("stw/profile/")] = profileAnswer();
        http.bodies[QStringLiteral("br/leaderboard")] = leaderboardAnswer();
        firebase.setReady(true);
        search.setCompare(&compare);
        search.start();
        pve.start();
    }

    // Members are built from top to bottom and destroyed in reverse, so each one must stay below
    // those passed to it: client after http, prefs and settings, and the controllers after client.
    SystemClock clock;
    QtScheduler scheduler;
    ImmediateHttp http;
    PrefStore prefs;
    Settings settings;
    DesktopDevice device;
    NoAnalytics sink;
    FirebaseControl firebase { &sink };
    Panel dialogPanel { QStringLiteral("Dialog-IsDialog"), nullptr };
    DialogPanelScript dialog { &dialogPanel };
    StatsClient client { http, prefs, settings };
    QELPvPCompareScript compare { client, scheduler, firebase };
    QELPvPSearchScript search { client, prefs, scheduler, clock, device, firebase, dialog };
    QELPvESearchScript pve { client, prefs, clock, firebase, dialog };
};

Harness& harness()
{
    // Built on the first call, which comes from a running benchmark, when main has already created
    // the application object. Later benchmarks share it, so input text and loaded profiles carry
    // over between them.
    static Harness h;
    return h;
}

void rawParse(benchmark::State& state, const QByteArray& bytes)
{
    // simdjson may read a little past the end of its input, so the bytes are copied once into a
    // padded buffer, outside the timed loop.
    const simdjson::padded_string padded(bytes.constData(), size_t(bytes.size()));
    // One parser serves all iterations and keeps its buffers, so the floor is parsing with almost
    // no allocation.
    simdjson::dom::parser parser;
    for (auto _ : state) {
        auto doc = parser.parse(padded);
        if (doc.error()) {
            state.SkipWithError("simdjson could not parse the answer");
            return;
        }
        benchmark::DoNotOptimize(doc.value_unsafe());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void BM_StatsRawParseFloor(benchmark::State& state)
{
    rawParse(state, harness().http.bodies[QStringLiteral("br/stats/")]);
}

void BM_StatsSearchShown(benchmark::State& state)
{
    Harness& h = harness();
    h.search.setInputText(QStringLiteral("storm chaser"));
    for (auto _ : state) {
        h.search.searchProfile();
        benchmark::DoNotOptimize(h.search.stats().wins());
    }
    // Checked once after the loop, outside the timing. The capitals come from the served answer,
    // not from the typed text, so a match shows that the answer was decoded and displayed.
    if (h.search.statusText() != QStringLiteral("Profile Loaded: Storm Chaser")) {
        state.SkipWithError("the search did not show the profile");
    }
}

void BM_CompareFiveCards(benchmark::State& state)
{
    Harness& h = harness();
    // Both players are loaded before the loop, this one directly and the second through a search,
    // so only building the cards is timed.
    const auto profile = decodeJson<BRStatsResponse>(statsAnswer("Other Player"));
    h.compare.setProfile1(*profile);
    h.compare.setName2(QStringLiteral("Storm Chaser"));
    h.compare.searchProfile(false);
    for (auto _ : state) {
        h.compare.performCompare();
        benchmark::DoNotOptimize(h.compare.cards().count());
    }
    // Also catches cards piling up: if performCompare added to the old ones, two iterations would
    // already leave ten.
    if (h.compare.cards().count() != 5) {
        state.SkipWithError("the comparison did not build its cards");
    }
}

/// The floor of a comparison: printing its 90 numbers (two players, five cards, nine rows).
void BM_CompareNumberFloor(benchmark::State& state)
{
    for (auto _ : state) {
        // The values run from 1234 to 1323, so each text has four digits and costs about the same.
        for (int i = 0; i < 90; ++i) {
            auto text = QString::number(1234 + i);
            benchmark::DoNotOptimize(text);
        }
    }
}

void BM_LeaderboardRawParseFloor(benchmark::State& state)
{
    rawParse(state, harness().http.bodies[QStringLiteral("br/leaderboard")]);
}

void BM_LeaderboardShown(benchmark::State& state)
{
    Harness& h = harness();
    for (auto _ : state) {
        // A new controller each time keeps rows from an earlier iteration out of the result; its
        // construction and destruction are therefore timed too.
        QELLeaderboardScript board(h.client, h.clock, h.firebase, h.dialog);
        board.loadAndShow();
        benchmark::DoNotOptimize(board.rows().count());
        // The check has to be inside the loop because the board is gone when the iteration ends.
        // SkipWithError doesn't leave the loop by itself, hence the return.
        if (board.rows().count() != 50) {
            state.SkipWithError("the leaderboard did not show 50 rows");
            return;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * h.http.bodies[QStringLiteral("br/leaderboard")].size());
}

void BM_ProfileRawParseFloor(benchmark::State& state)
{
    rawParse(state, harness().http.bodies[QStringLiteral("stw/profile/")]);
}

void BM_PvEProfileShown(benchmark::State& state)
{
    Harness& h = harness();
    h.pve.setInputText(QStringLiteral("builder bob"));
    for (auto _ : state) {
        h.pve.searchProfile();
        benchmark::DoNotOptimize(h.pve.rows().count());
    }
    // An exact count, so rows left over from earlier searches would fail it as well as missing
    // ones.
    if (h.pve.rows().count() != kProfileRows) {
        state.SkipWithError("the profile did not show its rows");
    }
}

/// Prints the usual table, then each measure's median next to its floor.
class StatsReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            // Repetitions also yield other aggregates such as the mean, so only the median is
            // kept. It is stored under the bare function name, without the repetition suffix, to
            // match the names in Finalize.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred) {
                m_medianUs[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-22s %14s %-28s %14s %9s\n", "measure", "median (us)", "floor", "floor (us)", "ratio");
        const std::pair<const char*, const char*> pairs[] = {
            { "BM_StatsSearchShown", "BM_StatsRawParseFloor" },
            { "BM_CompareFiveCards", "BM_CompareNumberFloor" },
            { "BM_LeaderboardShown", "BM_LeaderboardRawParseFloor" },
            { "BM_PvEProfileShown", "BM_ProfileRawParseFloor" },
        };
        for (const auto& [measure, floor] : pairs) {
            const auto m = m_medianUs.find(measure);
            const auto f = m_medianUs.find(floor);
            // A benchmark that was filtered out on the command line or failed has no median, so
            // its pair is left out of the table. The last test prevents a division by zero.
            if (m == m_medianUs.end() || f == m_medianUs.end() || f->second <= 0) {
                continue;
            }
            std::printf(
                "%-22s %14.2f %-28s %14.2f %8.1fx\n", measure, m->second, floor, f->second, m->second / f->second);
        }
    }

private:
    std::map<std::string, double> m_medianUs;
};

} // namespace

// The reporter depends on these settings: the unit makes its stored times microseconds, and the
// repetitions produce the median it looks for. With nine, the median is the fifth fastest run.
#define LANTERN_STATS_BENCH(name)                                                                                      \
    BENCHMARK(name)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true)
LANTERN_STATS_BENCH(BM_StatsRawParseFloor);
LANTERN_STATS_BENCH(BM_StatsSearchShown);
LANTERN_STATS_BENCH(BM_CompareNumberFloor);
LANTERN_STATS_BENCH(BM_CompareFiveCards);
LANTERN_STATS_BENCH(BM_LeaderboardRawParseFloor);
LANTERN_STATS_BENCH(BM_LeaderboardShown);
LANTERN_STATS_BENCH(BM_ProfileRawParseFloor);
LANTERN_STATS_BENCH(BM_PvEProfileShown);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Log::setEchoToStderr(false);
    // Takes the benchmark library's own flags, such as a filter, out of argv before anything is
    // run.
    benchmark::Initialize(&argc, argv);
    StatsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
