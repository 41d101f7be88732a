#pragma once

#include "services/backup/ImportPlanner.h"
#include "services/backup/Records.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace lantern {

class Clock;
class PrefStore;

/// The player's own data over the preference store: export to a file, apply an import plan in
/// one transaction together with its entry in the record of changes, and undo the last import.
/// The record keeps the last imports and undos under one key of its own, which no family owns.
class PlayerDataService {
public:
    static constexpr int kKeptHistory = 10;

    PlayerDataService(PrefStore& prefs, const Clock& clock);

    /// The preference key of the record of changes.
    [[nodiscard]] static QString historyKey();

    /// Writes the export to `path` (atomically: the old file stays whole if writing fails).
    bool exportTo(const QString& path, QString* error = nullptr) const;

    /// Applies `plan` and records it as an import of `fileName` in `mode`, all in one
    /// transaction. `progress` hears the writes done so far.
    bool apply(const ImportPlan& plan, const QString& fileName, ImportMode mode, QString* error = nullptr,
        const std::function<void(qsizetype)>& progress = {});

    /// The newest entries first.
    [[nodiscard]] std::vector<HistoryEntry> history() const;
    /// Whether the newest entry is an import that can still be undone.
    [[nodiscard]] bool canUndo() const;
    /// Restores exactly the values the last import changed, in one transaction, and records it.
    bool undoLastImport(QString* error = nullptr);

    /// A line per family with changes, "Heroes and traps: 3"; "No changes" when there were none.
    [[nodiscard]] static QString describe(const HistoryEntry& entry);

private:
    [[nodiscard]] HistoryDocument load() const;
    [[nodiscard]] static QString encode(const HistoryDocument& doc);
    [[nodiscard]] QString now() const;

    PrefStore& m_prefs;
    const Clock& m_clock;
};

} // namespace lantern
