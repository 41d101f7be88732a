#pragma once

#include "platform/Json.h"

#include <QString>
#include <limits>
#include <optional>
#include <vector>

namespace lantern {

/// One stored value of an export or of the undo record: exactly one of `value` (an integer),
/// `text` or `real` is present. An absent integer keeps `kNoValue`, an absent real NaN.
struct PlayerDataEntry {
    static constexpr qint32 kNoValue = std::numeric_limits<qint32>::min();
    QString key;
    qint32 value = kNoValue;
    std::optional<QString> text;
    double real = std::numeric_limits<double>::quiet_NaN();
};
LANTERN_JSON(PlayerDataEntry, key, value, text, real)

/// The entries of one key family in an export.
struct PlayerDataFamily {
    QString id;
    QString title;
    std::vector<PlayerDataEntry> entries;
};
LANTERN_JSON(PlayerDataFamily, id, title, entries)

/// The export document. Format 2 groups the entries by family; format 1 held one flat list.
struct PlayerDataFile {
    QString format;
    qint32 formatVersion = 0;
    QString appVersion;
    QString exportedAt;
    std::vector<PlayerDataFamily> families;
    std::vector<PlayerDataEntry> entries;
};
LANTERN_JSON(PlayerDataFile, format, formatVersion, appVersion, exportedAt, families, entries)

/// How many keys one import or undo changed in one family.
struct HistoryFamily {
    QString id;
    QString title;
    qint32 changes = 0;
};
LANTERN_JSON(HistoryFamily, id, title, changes)

/// One import or undo in the record of changes. Only the newest import keeps `previous`, the
/// values its keys had before (an entry with no value at all: the key was absent).
struct HistoryEntry {
    QString kind; // "import" or "undo"
    QString at;
    QString file;
    QString mode;
    bool undone = false;
    std::vector<HistoryFamily> families;
    std::vector<PlayerDataEntry> previous;
};
LANTERN_JSON(HistoryEntry, kind, at, file, mode, undone, families, previous)

struct HistoryDocument {
    std::vector<HistoryEntry> entries;
};
LANTERN_JSON(HistoryDocument, entries)

} // namespace lantern
