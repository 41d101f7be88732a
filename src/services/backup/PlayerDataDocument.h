#pragma once

#include "services/backup/Records.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace lantern {

class PrefStore;
struct KeyFamily;

/// One key of an import that a known family owns, with its checked value.
struct ImportedValue {
    QString key;
    const KeyFamily* family = nullptr;
    QVariant value;
};

/// What an export file brought: its checked values, in file order, and what was left out.
struct ImportSource {
    qint32 formatVersion = 0;
    QString appVersion;
    QString exportedAt;
    std::vector<ImportedValue> values;
    /// Entries refused: keys of no family, unsafe keys, values of the wrong type, duplicates.
    int skipped = 0;
    QStringList skippedExamples;
};

/// The export document of the player's own data: writing it from the preference store, and
/// reading and checking one before anything of it reaches the store.
class PlayerDataDocument {
public:
    static constexpr qint32 kFormatVersion = 2;
    static constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;
    static constexpr qsizetype kMaxEntries = 200000;
    static constexpr int kKeptExamples = 5;

    /// The format name every export carries.
    [[nodiscard]] static QString formatName();

    /// The export of every key of a known family whose value its family accepts.
    [[nodiscard]] static QByteArray encode(const PrefStore& prefs, const QString& exportedAt);
    /// Reads an export (this format or an older one). Refuses, with a message for the player,
    /// a text too large, with too many entries, not JSON, not an export, or of a newer format.
    [[nodiscard]] static std::optional<ImportSource> decode(const QByteArray& bytes, QString* error);
    /// Reads the file at `path` (size checked before reading) and decodes it.
    [[nodiscard]] static std::optional<ImportSource> readFile(const QString& path, QString* error);

    /// The entry of a stored value; none of value for an invalid (absent) one.
    [[nodiscard]] static PlayerDataEntry entryOf(const QString& key, const QVariant& value);
    /// The value of an entry (an int, a QString or a double), invalid when it holds none or more
    /// than one.
    [[nodiscard]] static QVariant valueOf(const PlayerDataEntry& entry);
    /// The JSON object of an entry with only the member that holds its value.
    [[nodiscard]] static nlohmann::json toJson(const PlayerDataEntry& entry);
};

} // namespace lantern
