#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace lantern {

/// The app's private writable directory (with "data/", "images/" and "icons/") and the read-only
/// shipped resources ("Data/", "Images/"). Paths given to it are relative to the private root;
/// a relative path that would leave the root is refused.
class FileStore {
public:
    explicit FileStore(QString root);

    [[nodiscard]] QString root() const { return m_root; }
    /// Absolute path of `relative`, or an empty text when `relative` would escape the root.
    [[nodiscard]] QString path(const QString& relative) const;

    [[nodiscard]] bool exists(const QString& relative) const;
    /// Reads a whole file; on failure returns nothing and says why in `error`.
    [[nodiscard]] std::optional<QByteArray> read(const QString& relative, QString* error = nullptr) const;
    /// Replaces the file atomically: readers see the old content or the new, never a part.
    /// Creates missing folders. On failure the old file stays as it was.
    bool write(const QString& relative, const QByteArray& bytes, QString* error = nullptr);
    bool makeDir(const QString& relative);
    /// Replaces the file at an absolute `path` (one the player chose) the same atomic way.
    static bool writeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
    /// Deletes a file or a folder with all it holds. False when there was nothing to delete.
    bool removeRecursive(const QString& relative);
    /// Total size in bytes of every file below `relative` (a folder).
    [[nodiscard]] qint64 totalSize(const QString& relative) const;

    /// A shipped resource by its path inside the package, such as "Data/traps".
    [[nodiscard]] static std::optional<QByteArray> readResource(const QString& path);
    [[nodiscard]] static bool resourceExists(const QString& path);

private:
    QString m_root;
};

/// True when `name` can be used as one file name as it stands: letters, digits, "-", "_" and ".",
/// not "." or "..", not empty, at most `maxLength` characters.
[[nodiscard]] bool isPlainFileName(const QString& name, int maxLength = 100);

} // namespace lantern
