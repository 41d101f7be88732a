// Child process for the kill-during-import test: plans the import of a file into a preference
// store and applies it; with "stall" it reports half-way through the transaction and waits there
// to be killed.
#include "platform/Clock.h"
#include "platform/PrefStore.h"
#include "services/backup/ImportPlanner.h"
#include "services/backup/PlayerDataDocument.h"
#include "services/backup/PlayerDataService.h"

#include <QString>
#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    if (argc < 4) {
        return 2;
    }
    using namespace lantern;
    PrefStore prefs(QString::fromLocal8Bit(argv[1]));
    const auto source = PlayerDataDocument::readFile(QString::fromLocal8Bit(argv[2]), nullptr);
    if (!source) {
        return 3;
    }
    const bool stall = QString::fromLocal8Bit(argv[3]) == QLatin1String("stall");
    SystemClock clock;
    PlayerDataService service(prefs, clock);
    const ImportPlan plan = ImportPlanner::plan(prefs, *source, ImportMode::Merge, false);
    const qsizetype half = qsizetype(plan.changes.size() / 2);
    const bool ok = service.apply(plan, QStringLiteral("import.json"), ImportMode::Merge, nullptr, [&](qsizetype done) {
        if (stall && done == half) {
            std::printf("halfway\n");
            std::fflush(stdout);
            for (;;) {
                std::this_thread::sleep_for(std::chrono::seconds(1));
            }
        }
    });
    std::printf(ok ? "applied\n" : "failed\n");
    return ok ? 0 : 1;
}
