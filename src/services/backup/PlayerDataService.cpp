/*
 * Moves preference values out to a file and applies import plans to the store, keeping a record of
 * imports and undos in that same store. The record is one JSON text under historyKey: load decodes
 * it whole, apply and undoLastImport edit the copy, and encode turns it back into text. That text
 * joins the value changes in a single applyAll call, so the values and their record succeed or
 * fail together. Entries run from newest to oldest, and undo looks only at the front one.
 */
#include "services/backup/PlayerDataService.h"

#include "platform/Clock.h"
#include "platform/FileStore.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "services/backup/KeyFamilyTable.h"
#include "services/backup/PlayerDataDocument.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>

namespace lantern {
namespace {
    const QString kCat = QStringLiteral("backup");

    // The names written here match the members listed for HistoryEntry in Records.h, which load
    // decodes into. A field added there has to be added here as well, or it is lost on the next
    // write.
    nlohmann::json toJson(const HistoryEntry& entry)
    {
        nlohmann::json families = nlohmann::json::array();
        for (const HistoryFamily& family : entry.families) {
            families.push_back(family);
        }
        nlohmann::json previous = nlohmann::json::array();
        for (const PlayerDataEntry& value : entry.previous) {
            previous.push_back(PlayerDataDocument::toJson(value));
        }
        return { { "kind", entry.kind.toStdString() }, { "at", entry.at.toStdString() },
            { "file", entry.file.toStdString() }, { "mode", entry.mode.toStdString() }, { "undone", entry.undone },
            { "families", std::move(families) }, { "previous", std::move(previous) } };
    }

    // Families without writes are left out: writes of 3, 0 and 1 give two entries. This is why
    // describe can list all it finds.
    std::vector<HistoryFamily> familyChanges(const ImportPlan& plan)
    {
        std::vector<HistoryFamily> out;
        for (const FamilyCounts& counts : plan.families) {
            if (counts.writes > 0) {
                out.push_back({ counts.id, counts.title, counts.writes });
            }
        }
        return out;
    }
} // namespace

PlayerDataService::PlayerDataService(PrefStore& prefs, const Clock& clock)
    : m_prefs(prefs)
    , m_clock(clock)
{
}

QString PlayerDataService::historyKey()
{
    return QStringLiteral("PLAYER_DATA_HISTORY");
}

QString PlayerDataService::now() const
{
    // Times are stored in UTC as ISO text, so entries stay comparable when the device changes its
    // time zone.
    return m_clock.now().toUTC().toString(Qt::ISODate);
}

bool PlayerDataService::exportTo(const QString& path, QString* error) const
{
    const QFileInfo info(path);
    // The file name is also empty for a path that ends in a slash, such as "backups/", which names
    // a folder and not a file.
    if (path.isEmpty() || info.fileName().isEmpty()) {
        if (error) {
            *error = QStringLiteral("Choose a file to export to.");
        }
        return false;
    }
    const QByteArray bytes = PlayerDataDocument::encode(m_prefs, now());
    if (!FileStore::writeFile(info.absoluteFilePath(), bytes, error)) {
        // The caller may pass no error string, in which case the log line carries no reason.
        Log::warning(kCat, QStringLiteral("Export failed: %1").arg(error ? *error : QString()));
        return false;
    }
    Log::info(kCat,
        QStringLiteral("Exported the player data to %1 (%2 bytes)").arg(info.absoluteFilePath()).arg(bytes.size()));
    return true;
}

HistoryDocument PlayerDataService::load() const
{
    const QString text = m_prefs.getString(historyKey());
    // No text means that nothing has been recorded yet, which is normal and is not logged.
    if (text.isEmpty()) {
        return {};
    }
    QString why;
    auto doc = decodeJson<HistoryDocument>(text.toUtf8(), &why, historyKey());
    if (!doc) {
        Log::warning(kCat, QStringLiteral("The record of changes is unreadable and starts afresh: %1").arg(why));
        // An unreadable record counts as empty so that imports keep working. Nothing is written
        // here; the old text stays in the store until the next applied import replaces it.
        return {};
    }
    return std::move(*doc);
}

QString PlayerDataService::encode(const HistoryDocument& doc)
{
    nlohmann::json entries = nlohmann::json::array();
    for (const HistoryEntry& entry : doc.entries) {
        entries.push_back(toJson(entry));
    }
    return QString::fromStdString(nlohmann::json { { "entries", std::move(entries) } }.dump());
}

bool PlayerDataService::apply(const ImportPlan& plan, const QString& fileName, ImportMode mode, QString* error,
    const std::function<void(qsizetype)>& progress)
{
    if (plan.changes.empty()) {
        // Nothing to write: the record and the undo of the last real import stay as they are.
        Log::info(kCat, QStringLiteral("Imported %1: nothing changed").arg(fileName));
        return true;
    }
    HistoryDocument doc = load();
    // Only the newest import can be undone, so older entries give up their saved values.
    for (HistoryEntry& entry : doc.entries) {
        // Only the saved values go. The entry keeps its counts and still appears in the history.
        entry.previous.clear();
    }
    HistoryEntry entry;
    entry.kind = QStringLiteral("import");
    entry.at = now();
    entry.file = fileName;
    entry.mode = mode == ImportMode::Replace ? QStringLiteral("replace") : QStringLiteral("merge");
    entry.families = familyChanges(plan);
    // The old values come from the plan, not from a fresh read of the store, so they are those
    // found when the plan was made.
    entry.previous = plan.previous;
    // The front is the place canUndo and undoLastImport examine, so the new import has to go
    // there.
    doc.entries.insert(doc.entries.begin(), std::move(entry));
    // With 10 entries kept, an eleventh at the front pushes the oldest off the end. This must
    // happen before the record is encoded below.
    if (doc.entries.size() > size_t(kKeptHistory)) {
        doc.entries.resize(size_t(kKeptHistory));
    }
    std::vector<PrefStore::Change> changes = plan.changes;
    // The record travels in the same batch as the values; written separately, a failure between
    // the two could leave an import that cannot be undone.
    changes.push_back({ historyKey(), encode(doc) });
    if (!m_prefs.applyAll(changes, error, progress)) {
        return false;
    }
    Log::info(kCat, QStringLiteral("Imported %1 with %2 change(s)").arg(fileName).arg(plan.totalWrites()));
    return true;
}

std::vector<HistoryEntry> PlayerDataService::history() const
{
    return load().entries;
}

bool PlayerDataService::canUndo() const
{
    const HistoryDocument doc = load();
    // After an undo the front entry is of kind "undo", so the answer is false until another import
    // is applied; older imports are not considered.
    return !doc.entries.empty() && doc.entries.front().kind == QLatin1String("import") && !doc.entries.front().undone;
}

bool PlayerDataService::undoLastImport(QString* error)
{
    HistoryDocument doc = load();
    if (doc.entries.empty() || doc.entries.front().kind != QLatin1String("import") || doc.entries.front().undone) {
        if (error) {
            *error = QStringLiteral("There is no import to undo.");
        }
        return false;
    }
    // This reference points into doc.entries, and the insert further down invalidates it.
    // Everything read from or changed in the import has to be done before that insert.
    HistoryEntry& last = doc.entries.front();
    std::vector<PrefStore::Change> changes;
    // The extra place is for the record itself.
    changes.reserve(last.previous.size() + 1);
    for (const PlayerDataEntry& previous : last.previous) {
        // The record lives in the store too; even so an undo writes only keys of known families.
        if (KeyFamilyTable::standard().familyOf(previous.key)) {
            changes.push_back({ previous.key, PlayerDataDocument::valueOf(previous) });
        }
    }
    // The undo entry takes over the file and the counts of the import, so both describe alike. It
    // has no mode and no saved values, as an undo cannot itself be undone.
    HistoryEntry undo;
    undo.kind = QStringLiteral("undo");
    undo.at = now();
    undo.file = last.file;
    undo.families = last.families;
    // Only the local copy is marked. If applyAll fails below, the stored record still shows the
    // import as not undone and the undo can be tried again.
    last.undone = true;
    last.previous.clear();
    doc.entries.insert(doc.entries.begin(), std::move(undo));
    if (doc.entries.size() > size_t(kKeptHistory)) {
        doc.entries.resize(size_t(kKeptHistory));
    }
    changes.push_back({ historyKey(), encode(doc) });
    if (!m_prefs.applyAll(changes, error)) {
        return false;
    }
    // The front is now the undo entry, which carries the file name of the import.
    Log::info(kCat, QStringLiteral("Undid the import of %1").arg(doc.entries.front().file));
    return true;
}

QString PlayerDataService::describe(const HistoryEntry& entry)
{
    QStringList lines;
    for (const HistoryFamily& family : entry.families) {
        lines.append(QStringLiteral("%1: %2").arg(family.title).arg(family.changes));
    }
    // Families are joined in their stored order, as in "Heroes: 3, Traps: 1".
    return lines.isEmpty() ? QStringLiteral("No changes") : lines.join(QStringLiteral(", "));
}

} // namespace lantern
