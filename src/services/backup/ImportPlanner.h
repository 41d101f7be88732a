#pragma once

#include "platform/PrefStore.h"
#include "services/backup/PlayerDataDocument.h"

#include <QString>
#include <vector>

namespace lantern {

/// How an import meets the player's data: merged record by record, or replacing the families the
/// file brings.
enum class ImportMode { Merge, Replace };

/// What an import would do to one family.
struct FamilyCounts {
    QString id;
    QString title;
    int added = 0;
    int changed = 0;
    int unchanged = 0;
    /// Settings whose imported value differs from mine; written only when the player takes the
    /// imported values (always with "Replace").
    int conflicts = 0;
    /// Keys the planned import writes or deletes in this family.
    int writes = 0;
};

/// The preview of an import and the writes that carry it out.
struct ImportPlan {
    std::vector<FamilyCounts> families; // in the table's order, only families the file or the change touch
    std::vector<PrefStore::Change> changes;
    std::vector<PlayerDataEntry> previous; // the value each changed key had (none: absent)
    [[nodiscard]] int totalWrites() const { return int(changes.size()); }
};

/// Works out an import against the preference store: ticks set on either side stay set, the
/// favourites are united in order without duplicates, and a setting takes the imported value only
/// when the player chose it. "Replace" makes each family the file brings exactly the file's.
class ImportPlanner {
public:
    [[nodiscard]] static ImportPlan plan(
        const PrefStore& prefs, const ImportSource& source, ImportMode mode, bool takeImported);
};

} // namespace lantern
