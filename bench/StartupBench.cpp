// Start-up of the app next to the smallest Qt Quick window (the floor), both as child processes
// started afresh each run. After one warm-up start of each, floor and app runs alternate in pairs,
// so a slow spell on the machine falls on both alike. Each child prints its marks with the
// monotonic time at which they happened ("FIRST_MENU_FRAME <resident bytes> <ns>", "SETTLED ..."),
// and the app also the loading screen's deliberate wait ("WAIT_NS <ns> <ns>") and the memory after
// every panel has been opened ("ALL_PANELS ..."). The table gives medians of the pairs: the time
// to the first menu frame, the wait, the rest outside the wait, and the resident memory at the
// first frame, once settled and (for the app) with every panel open, each beside the floor.
// An argument names another build of the app to measure in place of this one (an older build,
// to compare before and after a change on the same machine).
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kMiB = 1024.0 * 1024.0;
constexpr int kPairs = 9;

long long monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

/// One child's marks: for each word, its value and the monotonic time it was printed at.
struct Marks {
    std::map<std::string, std::pair<double, double>> byWord;
    [[nodiscard]] bool has(const char* word) const { return byWord.count(word) != 0; }
    [[nodiscard]] double value(const char* word) const { return byWord.at(word).first; }
    [[nodiscard]] double at(const char* word) const { return byWord.at(word).second; }
};

void parseLines(const QByteArray& out, Marks& marks)
{
    for (const QByteArray& line : out.split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 3) {
            marks.byWord[parts[0].toStdString()] = { parts[1].toDouble(), parts[2].toDouble() };
        }
    }
}

/// Starts `program` and reads its marks until `last` has been printed; the start time is taken
/// just before the process is started.
std::optional<Marks> runChild(const QString& program, const QStringList& args, const char* last, double* startNs)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    *startNs = double(monotonicNs());
    child.start(program, args);
    QByteArray out;
    while (child.waitForReadyRead(30000)) {
        out += child.readAllStandardOutput();
        Marks marks;
        parseLines(out, marks);
        if (marks.has(last)) {
            child.waitForFinished(10000);
            return marks;
        }
    }
    child.kill();
    child.waitForFinished();
    return std::nullopt;
}

struct Start {
    double firstFrameMs = 0;
    double waitMs = 0;
    double firstMiB = 0;
    double settledMiB = 0;
    double allPanelsMiB = 0;
};

std::optional<Start> startApp(const QString& program)
{
    QTemporaryDir dir;
    double startNs = 0;
    const auto marks = runChild(program,
        { QStringLiteral("--startup-probe"), QStringLiteral("--data-dir"), dir.path() }, "ALL_PANELS", &startNs);
    if (!marks || !marks->has("FIRST_MENU_FRAME") || !marks->has("WAIT_NS") || !marks->has("SETTLED")) {
        return std::nullopt;
    }
    return Start { (marks->at("FIRST_MENU_FRAME") - startNs) / 1e6, marks->value("WAIT_NS") / 1e6,
        marks->value("FIRST_MENU_FRAME") / kMiB, marks->value("SETTLED") / kMiB, marks->value("ALL_PANELS") / kMiB };
}

std::optional<Start> startFloor()
{
    double startNs = 0;
    const auto marks = runChild(QStringLiteral(LANTERN_MINIMAL_BINARY), {}, "SETTLED", &startNs);
    if (!marks || !marks->has("FIRST_MENU_FRAME")) {
        return std::nullopt;
    }
    return Start { (marks->at("FIRST_MENU_FRAME") - startNs) / 1e6, 0, marks->value("FIRST_MENU_FRAME") / kMiB,
        marks->value("SETTLED") / kMiB, marks->value("SETTLED") / kMiB };
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

template <typename Field> double medianOf(const std::vector<Start>& starts, Field field)
{
    std::vector<double> values;
    for (const Start& s : starts) {
        values.push_back(s.*field);
    }
    return median(values);
}

void row(const char* what, double app, double floor, const char* unit)
{
    std::printf("%-40s %10.1f %10.1f %7.2fx  (%s)\n", what, app, floor, floor > 0 ? app / floor : 0.0, unit);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication qapp(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString program = args.size() > 1 ? args.at(1) : QStringLiteral(LANTERN_APP_BINARY);
    // One warm-up start of each fills the page cache and the shader and font caches alike.
    if (!startFloor() || !startApp(program)) {
        std::fprintf(stderr, "a warm-up start showed no first frame\n");
        return 1;
    }
    std::vector<Start> apps;
    std::vector<Start> floors;
    for (int pair = 0; pair < kPairs; ++pair) {
        const auto floor = startFloor();
        const auto app = startApp(program);
        if (!floor || !app) {
            std::fprintf(stderr, "a start showed no first frame\n");
            return 1;
        }
        floors.push_back(*floor);
        apps.push_back(*app);
        std::printf("pair %d: app %.1f ms (wait %.1f ms), floor %.1f ms\n", pair + 1, app->firstFrameMs, app->waitMs,
            floor->firstFrameMs);
    }
    std::vector<double> rest;
    for (const Start& s : apps) {
        rest.push_back(s.firstFrameMs - s.waitMs);
    }
    const double floorMs = medianOf(floors, &Start::firstFrameMs);
    std::printf("\nmedians of %d alternating pairs after a warm-up\n%-40s %10s %10s %8s\n", kPairs, "measure", "app",
        "floor", "ratio");
    row("first menu frame", medianOf(apps, &Start::firstFrameMs), floorMs, "ms");
    std::printf("%-40s %10.1f\n", "  of which the loading screen's wait", medianOf(apps, &Start::waitMs));
    row("  outside the wait", median(rest), floorMs, "ms");
    row("resident at the first frame", medianOf(apps, &Start::firstMiB), medianOf(floors, &Start::firstMiB), "MiB");
    row("resident once settled", medianOf(apps, &Start::settledMiB), medianOf(floors, &Start::settledMiB), "MiB");
    row("resident with every panel opened", medianOf(apps, &Start::allPanelsMiB), medianOf(floors, &Start::settledMiB),
        "MiB");
    return 0;
}
