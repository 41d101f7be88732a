// Wall time from process start to the first frame of the main menu, and the resident memory at
// that frame, next to the same figures for the smallest Qt Quick window (the floor), both as
// child processes started afresh each run. Each child prints "FIRST_MENU_FRAME <resident bytes>".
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
};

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
    while (child.waitForReadyRead(30000)) {
        out += child.readAllStandardOutput();
        const qsizetype at = out.indexOf("FIRST_MENU_FRAME");
        if (at >= 0 && out.indexOf('\n', at) > at) {
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            const QByteArray line = out.mid(at, out.indexOf('\n', at) - at);
            const double bytes = line.mid(line.indexOf(' ') + 1).trimmed().toDouble();
            child.waitForFinished(10000);
            return FirstFrame { ms, bytes / (1024.0 * 1024.0) };
        }
    }
    child.kill();
    child.waitForFinished();
    return std::nullopt;
}

void run(benchmark::State& state, const QString& program, bool app)
{
    double residentMiB = 0;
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
    }
    state.counters["resident_MiB"] = residentMiB;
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
