#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lantern {

/// The persistent key-value store of 32-bit integers, floats and texts. Reads come from memory;
/// every write reaches the SQLite file at once, so a value survives the process being killed right
/// after the write. An absent key reads as the caller's default; a flag counts only when exactly 1.
class PrefStore {
public:
    /// Opens (or creates) the store at `path`. An empty path keeps the store in memory only.
    /// A file that is corrupt or unreadable is moved aside and a fresh store is started.
    explicit PrefStore(const QString& path = {});
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    [[nodiscard]] int getInt(const QString& key, int defaultValue = 0) const;
    [[nodiscard]] float getFloat(const QString& key, float defaultValue = 0.0f) const;
    [[nodiscard]] QString getString(const QString& key, const QString& defaultValue = {}) const;
    [[nodiscard]] bool hasKey(const QString& key) const;
    /// True only when the stored integer is exactly 1 (an absent key reads `defaultValue`).
    [[nodiscard]] bool isFlagSet(const QString& key, int defaultValue = 0) const
    {
        return getInt(key, defaultValue) == 1;
    }

    void setInt(const QString& key, int value);
    void setFloat(const QString& key, float value);
    void setString(const QString& key, const QString& value);
    void deleteKey(const QString& key);
    void deleteAll();

    /// One write of a batch: `value` holds an int, a float or a text to store; an invalid value
    /// deletes the key.
    struct Change {
        QString key;
        QVariant value;
    };
    /// Applies every change in one SQLite transaction: a process killed part-way leaves the file
    /// with all of them or none. Memory changes only once the transaction has committed. On
    /// failure nothing changes and `error` says why. `progress` hears the number of writes done
    /// after each one (a long import reports its progress through it).
    bool applyAll(const std::vector<Change>& changes, QString* error = nullptr,
        const std::function<void(qsizetype)>& progress = {});

    /// Every stored key, in no particular order.
    [[nodiscard]] QStringList keys() const { return m_values.keys(); }
    /// The stored value of `key` (an int, a float or a QString); invalid when absent.
    [[nodiscard]] QVariant value(const QString& key) const;
    /// Forces everything to disk. Writes are already durable; this is a checkpoint for callers that
    /// ask for an explicit save.
    void save();

    /// The path the store lives at ("" when in memory); the path a corrupt file was moved to, if any.
    [[nodiscard]] QString path() const { return m_path; }
    [[nodiscard]] QString movedAsidePath() const { return m_movedAside; }

private:
    enum class Kind { Int = 0, Float = 1, Text = 2 };
    struct Entry {
        Kind kind;
        QVariant value;
    };
    bool open(const QString& path);
    bool loadAll();
    void close();
    void write(const QString& key, const Entry& entry);
    /// Runs one prepared insert of `entry` under `key`; false when SQLite refused it.
    bool insert(sqlite3_stmt* stmt, const QString& key, const Entry& entry);
    [[nodiscard]] static bool toEntry(const QVariant& value, Entry& out);

    QString m_path;
    QString m_movedAside;
    sqlite3* m_db = nullptr;
    QHash<QString, Entry> m_values;
};

} // namespace lantern
