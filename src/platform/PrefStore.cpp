/*
 * Keeps a hash in memory and a SQLite table in step. The constructor opens the database and fills
 * the hash from it, and the getters then answer from the hash alone. Single writes change the hash
 * first and then the table, while a batch commits to the table first and touches the hash only
 * afterwards. A null database handle means that the hash is all there is, so each writing method
 * checks it before using SQLite.
 */
#include "platform/PrefStore.h"

#include "platform/Log.h"

#include <QDateTime>
#include <QFile>
#include <optional>
#include <sqlite3.h>

namespace lantern {
namespace {
    const QString kCat = QStringLiteral("prefs");
    // The replace works through the primary key on `key`: storing a key again overwrites its row,
    // kind included.
    constexpr const char* kInsertSql = "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)";

    bool exec(sqlite3* db, const char* sql)
    {
        char* err = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
        if (rc != SQLITE_OK) {
            Log::error(kCat, QStringLiteral("SQLite: %1").arg(QString::fromUtf8(err ? err : "?")));
            // SQLite allocates the message, so it has to be released with SQLite's own function;
            // freeing null does nothing.
            sqlite3_free(err);
            return false;
        }
        return true;
    }
} // namespace

PrefStore::PrefStore(const QString& path)
    : m_path(path)
{
    const QString target = path.isEmpty() ? QStringLiteral(":memory:") : path;
    if (open(target) && loadAll()) {
        return;
    }
    // A failed open can still leave a handle behind. It must be closed before the rename, since
    // some platforms refuse to move an open file.
    close();
    if (path.isEmpty()) {
        return;
    }
    // The file could not be used: keep it for inspection and start afresh so the app still starts.
    m_movedAside = path + QStringLiteral(".corrupt-") + QString::number(QDateTime::currentMSecsSinceEpoch());
    QFile::rename(path, m_movedAside);
    // SQLite finds these side files by the database's name, so leftovers of the old file could be
    // taken for the new one's.
    QFile::remove(path + QStringLiteral("-journal"));
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    Log::error(
        kCat, QStringLiteral("Preference store unreadable, moved aside to %1; starting fresh").arg(m_movedAside));
    // A load that broke off part-way has already put rows into the hash; they must not mix with
    // the fresh store.
    m_values.clear();
    if (!open(path) || !loadAll()) {
        close();
        Log::error(kCat, QStringLiteral("Preference store could not be created; keeping preferences in memory"));
        open(QStringLiteral(":memory:"));
        loadAll();
    }
}

PrefStore::~PrefStore()
{
    close();
}

bool PrefStore::open(const QString& path)
{
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        return false;
    }
    // Waits up to two seconds for another connection's lock before giving up. It is set first so
    // that the statements below benefit as well.
    sqlite3_busy_timeout(m_db, 2000);
    // With a write-ahead log and NORMAL syncing, a commit survives the process being killed, while
    // syncing to disk is mostly left to checkpoints. The `value` column has no declared type, so
    // SQLite keeps integers, reals and texts as they were bound.
    return exec(m_db, "PRAGMA journal_mode=WAL;") && exec(m_db, "PRAGMA synchronous=NORMAL;")
        && exec(m_db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
}

bool PrefStore::loadAll()
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK) {
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const QString key = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        // The numbers of `Kind` are stored in the file, so renumbering them would make existing
        // rows read as another kind. A number outside the three matches no case below and leaves
        // the entry's value invalid.
        const auto kind = Kind(sqlite3_column_int(stmt, 1));
        Entry entry { kind, {} };
        switch (kind) {
        case Kind::Int:
            entry.value = sqlite3_column_int(stmt, 2);
            break;
        case Kind::Float:
            entry.value = float(sqlite3_column_double(stmt, 2));
            break;
        case Kind::Text:
            entry.value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)));
            break;
        }
        m_values.insert(key, entry);
    }
    sqlite3_finalize(stmt);
    // The loop ends on an error as well as at the last row; only SQLITE_DONE means that the whole
    // table was read.
    return rc == SQLITE_DONE;
}

void PrefStore::close()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        // Cleared so that a second close, such as the destructor's, does nothing.
        m_db = nullptr;
    }
}

int PrefStore::getInt(const QString& key, int defaultValue) const
{
    const auto it = m_values.constFind(key);
    // The kind must match, with no conversion: after `setInt(key, 1)`, `getFloat(key, 0.5f)` gives
    // 0.5 and not 1. The other typed getters follow the same rule.
    return it != m_values.cend() && it->kind == Kind::Int ? it->value.toInt() : defaultValue;
}

float PrefStore::getFloat(const QString& key, float defaultValue) const
{
    const auto it = m_values.constFind(key);
    return it != m_values.cend() && it->kind == Kind::Float ? it->value.toFloat() : defaultValue;
}

QString PrefStore::getString(const QString& key, const QString& defaultValue) const
{
    const auto it = m_values.constFind(key);
    return it != m_values.cend() && it->kind == Kind::Text ? it->value.toString() : defaultValue;
}

bool PrefStore::hasKey(const QString& key) const
{
    return m_values.contains(key);
}

void PrefStore::setInt(const QString& key, int value)
{
    write(key, Entry { Kind::Int, value });
}

void PrefStore::setFloat(const QString& key, float value)
{
    write(key, Entry { Kind::Float, value });
}

void PrefStore::setString(const QString& key, const QString& value)
{
    write(key, Entry { Kind::Text, value });
}

void PrefStore::write(const QString& key, const Entry& entry)
{
    // Memory takes the value before SQLite is tried, so later reads see it even when the statement
    // fails and only a log line tells of it.
    m_values.insert(key, entry);
    if (!m_db) {
        return;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, kInsertSql, -1, &stmt, nullptr) != SQLITE_OK) {
        Log::error(kCat, QStringLiteral("Could not store %1: %2").arg(key, QString::fromUtf8(sqlite3_errmsg(m_db))));
        return;
    }
    if (!insert(stmt, key, entry)) {
        Log::error(kCat, QStringLiteral("Could not store %1: %2").arg(key, QString::fromUtf8(sqlite3_errmsg(m_db))));
    }
    sqlite3_finalize(stmt);
}

bool PrefStore::insert(sqlite3_stmt* stmt, const QString& key, const Entry& entry)
{
    // A batch runs one prepared statement many times, and SQLite refuses new bindings on a
    // statement that has been stepped and not reset. For a freshly prepared one this changes
    // nothing.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    const QByteArray keyUtf8 = key.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as the statement outlives this local array.
    sqlite3_bind_text(stmt, 1, keyUtf8.constData(), int(keyUtf8.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(stmt, 2, int(entry.kind));
    QByteArray text;
    switch (entry.kind) {
    case Kind::Int:
        sqlite3_bind_int(stmt, 3, entry.value.toInt());
        break;
    case Kind::Float:
        // Widening a float to a double is exact, so the narrowing in `loadAll` gives back the same
        // float.
        sqlite3_bind_double(stmt, 3, entry.value.toDouble());
        break;
    case Kind::Text:
        text = entry.value.toString().toUtf8();
        sqlite3_bind_text(stmt, 3, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    return sqlite3_step(stmt) == SQLITE_DONE;
}

// Accepts only the listed types, without converting others: a bool or a 64-bit integer is refused.
// A double is narrowed to float, so it may lose digits.
bool PrefStore::toEntry(const QVariant& value, Entry& out)
{
    switch (value.typeId()) {
    case QMetaType::Int:
        out = Entry { Kind::Int, value.toInt() };
        return true;
    case QMetaType::Float:
    case QMetaType::Double:
        out = Entry { Kind::Float, value.toFloat() };
        return true;
    case QMetaType::QString:
        out = Entry { Kind::Text, value.toString() };
        return true;
    default:
        return false;
    }
}

QVariant PrefStore::value(const QString& key) const
{
    const auto it = m_values.constFind(key);
    return it == m_values.cend() ? QVariant() : it->value;
}

bool PrefStore::applyAll(
    const std::vector<Change>& changes, QString* error, const std::function<void(qsizetype)>& progress)
{
    const auto fail = [&](const QString& why) {
        if (error) {
            *error = why;
        }
        Log::error(kCat, why);
        return false;
    };
    // Everything is checked before the first write, so a bad change cannot leave a half batch.
    std::vector<std::optional<Entry>> entries;
    entries.reserve(changes.size());
    for (const Change& change : changes) {
        if (!change.value.isValid()) {
            // An empty optional stands for a deletion. One is added for each such change so that
            // `entries[i]` always belongs to `changes[i]`.
            entries.emplace_back();
            continue;
        }
        Entry entry { Kind::Int, {} };
        if (!toEntry(change.value, entry)) {
            return fail(QStringLiteral("Refused a value of an unknown kind for %1").arg(change.key));
        }
        entries.emplace_back(entry);
    }
    if (m_db) {
        // IMMEDIATE takes the write lock at the start, so a competing writer is met here and not
        // in the middle of the batch.
        if (!exec(m_db, "BEGIN IMMEDIATE;")) {
            return fail(
                QStringLiteral("Could not start a transaction: %1").arg(QString::fromUtf8(sqlite3_errmsg(m_db))));
        }
        sqlite3_stmt* put = nullptr;
        sqlite3_stmt* del = nullptr;
        bool ok = sqlite3_prepare_v2(m_db, kInsertSql, -1, &put, nullptr) == SQLITE_OK
            && sqlite3_prepare_v2(m_db, "DELETE FROM prefs WHERE key = ?1", -1, &del, nullptr) == SQLITE_OK;
        for (size_t i = 0; ok && i < changes.size(); ++i) {
            if (entries[i]) {
                ok = insert(put, changes[i].key, *entries[i]);
            } else {
                sqlite3_reset(del);
                const QByteArray keyUtf8 = changes[i].key.toUtf8();
                sqlite3_bind_text(del, 1, keyUtf8.constData(), int(keyUtf8.size()), SQLITE_TRANSIENT);
                ok = sqlite3_step(del) == SQLITE_DONE;
            }
            if (ok && progress) {
                // Counts statements run, not changes committed: three changes report 1, 2 and 3,
                // and a failing commit can still undo them all.
                progress(qsizetype(i + 1));
            }
        }
        // Copied now because finalizing and rolling back can replace the connection's message
        // about a failed step.
        const QString why = QString::fromUtf8(sqlite3_errmsg(m_db));
        // Either statement may be null when preparing failed, which finalizing accepts. Both are
        // released before the transaction ends.
        sqlite3_finalize(put);
        sqlite3_finalize(del);
        if (!ok || !exec(m_db, "COMMIT;")) {
            // A failed commit can leave the transaction open, and the next BEGIN on this
            // connection would then be refused.
            exec(m_db, "ROLLBACK;");
            return fail(QStringLiteral("Could not store the changes, nothing was changed: %1").arg(why));
        }
    } else if (progress) {
        // Without a database there are no steps to follow, so the total is reported once, even
        // when it is 0.
        progress(qsizetype(changes.size()));
    }
    // Runs in the same order as the statements, so with a repeated key the last change wins in
    // both places: setting a key and then deleting it leaves it absent.
    for (size_t i = 0; i < changes.size(); ++i) {
        if (entries[i]) {
            m_values.insert(changes[i].key, *entries[i]);
        } else {
            m_values.remove(changes[i].key);
        }
    }
    return true;
}

void PrefStore::deleteKey(const QString& key)
{
    m_values.remove(key);
    if (!m_db) {
        return;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, "DELETE FROM prefs WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
        const QByteArray keyUtf8 = key.toUtf8();
        sqlite3_bind_text(stmt, 1, keyUtf8.constData(), int(keyUtf8.size()), SQLITE_TRANSIENT);
        sqlite3_step(stmt);
        sqlite3_finalize(stmt);
    }
}

void PrefStore::deleteAll()
{
    m_values.clear();
    if (m_db) {
        exec(m_db, "DELETE FROM prefs");
    }
}

void PrefStore::save()
{
    if (m_db) {
        // Copies the log's committed pages into the main database file and syncs it, waiting for
        // other connections within the busy timeout.
        sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    }
}

} // namespace lantern
