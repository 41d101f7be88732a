// Wall time from process start to the first frame of the main menu, next to the same figure for
// the smallest Qt Quick window (the floor), both as child processes started afresh each run.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

double timeToFirstFrame(const QString& program, const QStringList& args)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    child.start(program, args);
    while (child.waitForReadyRead(30000)) {
        if (child.readAllStandardOutput().contains("FIRST_MENU_FRAME")) {
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            child.waitForFinished(10000);
            return ms;
        }
    }
    child.kill();
    child.waitForFinished();
    return -1;
}

void run(benchmark::State& state, const QString& program, bool app)
{
    for (auto _ : state) {
        QTemporaryDir dir;
        const QStringList args = app ? QStringList{QStringLiteral("--startup-probe"), QStringLiteral("--data-dir"), dir.path()}
                                     : QStringList{};
        const double ms = timeToFirstFrame(program, args);
        if (ms < 0) {
            state.SkipWithError("no first frame");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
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

BENCHMARK(BM_StartupMinimalWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupApp)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
