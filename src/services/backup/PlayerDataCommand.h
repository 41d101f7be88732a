#pragma once

#include <QString>
#include <cstdio>

namespace lantern {

class PlayerDataService;
class PrefStore;

/// The desktop's `--export FILE` and `--import FILE`: the same export and merging import as the
/// panel, without a dialog; the import prints its summary per family.
class PlayerDataCommand {
public:
    /// Exports and/or imports (export first); returns the process exit code.
    static int run(PlayerDataService& service, PrefStore& prefs, const QString& exportPath, const QString& importPath,
        std::FILE* out, std::FILE* err);
};

} // namespace lantern
