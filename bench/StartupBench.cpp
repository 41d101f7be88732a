// Wall time from process start to the first frame of the main menu, and the resident memory at
// that frame and once start-up has settled (a second later), next to the same figures for the
// smallest Qt Quick window (the floor), both as child processes started afresh each run. Each
// child prints "FIRST_MENU_FRAME <resident bytes>" and then "SETTLED <resident bytes>".
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>

namespace {

struct FirstFrame {
    double ms = 0;
    double residentMiB = 0;
    double settledMiB = 0;
};

constexpr double kMiB = 1024.0 * 1024.0;

// The figure after `word` on its line of `out`, once that line is complete.
std::optional<double> figure(const QByteArray& out, const char* word)
{
    const qsizetype at = out.indexOf(word);
    const qsizetype end = at < 0 ? -1 : out.indexOf('\n', at);
    if (end < 0) {
        return std::nullopt;
    }
    const QByteArray line = out.mid(at, end - at);
    return line.mid(line.indexOf(' ') + 1).trimmed().toDouble();
}

std::optional<FirstFrame> timeToFirstFrame(const QString& program, const QStringList& args)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    child.start(program, args);
    QByteArray out;
    FirstFrame frame;
    bool seenFirst = false;
    while (child.waitForReadyRead(30000)) {
        out += child.readAllStandardOutput();
        if (!seenFirst) {
            if (const auto first = figure(out, "FIRST_MENU_FRAME")) {
                frame.ms = double(timer.nsecsElapsed()) / 1e6;
                frame.residentMiB = *first / kMiB;
                seenFirst = true;
            }
        }
        if (const auto settled = figure(out, "SETTLED"); seenFirst && settled) {
            frame.settledMiB = *settled / kMiB;
            child.waitForFinished(10000);
            return frame;
        }
    }
    child.kill();
    child.waitForFinished();
    return std::nullopt;
}

void run(benchmark::State& state, const QString& program, bool app)
{
    double residentMiB = 0;
    double settledMiB = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        const QStringList args = app
            ? QStringList { QStringLiteral("--startup-probe"), QStringLiteral("--data-dir"), dir.path() }
            : QStringList {};
        const auto frame = timeToFirstFrame(program, args);
        if (!frame) {
            state.SkipWithError("no first frame");
            return;
        }
        state.SetIterationTime(frame->ms / 1000.0);
        residentMiB = frame->residentMiB;
        settledMiB = frame->settledMiB;
    }
    state.counters["resident_MiB"] = residentMiB;
    state.counters["settled_MiB"] = settledMiB;
}

void BM_StartupApp(benchmark::State& state)
{
    run(state, QStringLiteral(LANTERN_APP_BINARY), true);
}
void BM_StartupMinimalWindow(benchmark::State& state)
{
    run(state, QStringLiteral(LANTERN_MINIMAL_BINARY), false);
}

} // namespace

// One start per repetition, so the median and spread are of whole starts.
BENCHMARK(BM_StartupMinimalWindow)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupApp)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
