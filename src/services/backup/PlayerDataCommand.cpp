/*
 * Runs an export, an import or both from the command line. The import reads the file, plans a
 * merge, prints the counts and then has the service apply that same plan; the first failure prints
 * its reason to err and ends the run with 1.
 */
#include "services/backup/PlayerDataCommand.h"

#include "services/backup/ImportPlanner.h"
#include "services/backup/PlayerDataDocument.h"
#include "services/backup/PlayerDataScript.h"
#include "services/backup/PlayerDataService.h"

#include <QFileInfo>

namespace lantern {

// With both paths empty nothing is done and the result is 0. A failed export returns before the
// import is tried, so the import cannot change data that was meant to be exported first.
int PlayerDataCommand::run(PlayerDataService& service, PrefStore& prefs, const QString& exportPath,
    const QString& importPath, std::FILE* out, std::FILE* err)
{
    QString error;
    if (!exportPath.isEmpty()) {
        if (!service.exportTo(exportPath, &error)) {
            std::fprintf(err, "Export failed: %s\n", qPrintable(error));
            return 1;
        }
        std::fprintf(out, "Exported the player data to %s\n", qPrintable(exportPath));
    }
    if (importPath.isEmpty()) {
        return 0;
    }
    const auto source = PlayerDataDocument::readFile(importPath, &error);
    if (!source) {
        std::fprintf(err, "Nothing was imported. %s\n", qPrintable(error));
        return 1;
    }
    // With takeImported false, differing settings are counted as conflicts but get no write, so
    // totalWrites() below does not include them.
    const ImportPlan plan = ImportPlanner::plan(prefs, *source, ImportMode::Merge, false);
    for (const FamilyCounts& counts : plan.families) {
        std::fprintf(out, "%s: %s\n", qPrintable(counts.title), qPrintable(PlayerDataScript::countsText(counts)));
    }
    if (source->skipped > 0) {
        std::fprintf(out, "Left out: %d %s (unknown keys or values of the wrong type)\n", source->skipped,
            source->skipped == 1 ? "entry" : "entries");
    }
    if (!service.apply(plan, QFileInfo(importPath).fileName(), ImportMode::Merge, &error)) {
        std::fprintf(err, "Nothing was imported. %s\n", qPrintable(error));
        return 1;
    }
    std::fprintf(out, "Imported %d change(s); conflicting settings kept as they were\n", plan.totalWrites());
    return 0;
}

} // namespace lantern
