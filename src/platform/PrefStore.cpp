#include "platform/PrefStore.h"

#include "platform/Log.h"

#include <QDateTime>
#include <QFile>
#include <sqlite3.h>

namespace lantern {
namespace {
const QString kCat = QStringLiteral("prefs");

bool exec(sqlite3* db, const char* sql)
{
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        Log::error(kCat, QStringLiteral("SQLite: %1").arg(QString::fromUtf8(err ? err : "?")));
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
    close();
    if (path.isEmpty()) {
        return;
    }
    // The file could not be used: keep it for inspection and start afresh so the app still starts.
    m_movedAside = path + QStringLiteral(".corrupt-") + QString::number(QDateTime::currentMSecsSinceEpoch());
    QFile::rename(path, m_movedAside);
    QFile::remove(path + QStringLiteral("-journal"));
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    Log::error(kCat, QStringLiteral("Preference store unreadable, moved aside to %1; starting fresh").arg(m_movedAside));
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
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        return false;
    }
    sqlite3_busy_timeout(m_db, 2000);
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
        const auto kind = Kind(sqlite3_column_int(stmt, 1));
        Entry entry{kind, {}};
        switch (kind) {
        case Kind::Int: entry.value = sqlite3_column_int(stmt, 2); break;
        case Kind::Float: entry.value = float(sqlite3_column_double(stmt, 2)); break;
        case Kind::Text:
            entry.value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)));
            break;
        }
        m_values.insert(key, entry);
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

void PrefStore::close()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

int PrefStore::getInt(const QString& key, int defaultValue) const
{
    const auto it = m_values.constFind(key);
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
    write(key, Entry{Kind::Int, value});
}

void PrefStore::setFloat(const QString& key, float value)
{
    write(key, Entry{Kind::Float, value});
}

void PrefStore::setString(const QString& key, const QString& value)
{
    write(key, Entry{Kind::Text, value});
}

void PrefStore::write(const QString& key, const Entry& entry)
{
    m_values.insert(key, entry);
    if (!m_db) {
        return;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &stmt, nullptr) != SQLITE_OK) {
        Log::error(kCat, QStringLiteral("Could not store %1: %2").arg(key, QString::fromUtf8(sqlite3_errmsg(m_db))));
        return;
    }
    const QByteArray keyUtf8 = key.toUtf8();
    sqlite3_bind_text(stmt, 1, keyUtf8.constData(), int(keyUtf8.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(stmt, 2, int(entry.kind));
    QByteArray text;
    switch (entry.kind) {
    case Kind::Int: sqlite3_bind_int(stmt, 3, entry.value.toInt()); break;
    case Kind::Float: sqlite3_bind_double(stmt, 3, entry.value.toDouble()); break;
    case Kind::Text:
        text = entry.value.toString().toUtf8();
        sqlite3_bind_text(stmt, 3, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    if (sqlite3_step(stmt) != SQLITE_DONE) {
        Log::error(kCat, QStringLiteral("Could not store %1: %2").arg(key, QString::fromUtf8(sqlite3_errmsg(m_db))));
    }
    sqlite3_finalize(stmt);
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
        sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    }
}

} // namespace lantern
