/*
 * Reads, writes, measures and deletes files below one root folder, and reads shipped files from
 * Qt's resource system. The methods that take a relative name first send it through path, where an
 * empty result means refusal. write then hands the absolute path to writeFile, which makes no root
 * check because it also serves paths from elsewhere. The resource methods bypass the root
 * entirely.
 */
#include "platform/FileStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace lantern {

// Cleaning drops a trailing slash and redundant parts, which the prefix comparison in path relies
// on.
FileStore::FileStore(QString root)
    : m_root(QDir::cleanPath(std::move(root)))
{
    QDir().mkpath(m_root);
}

QString FileStore::path(const QString& relative) const
{
    if (relative.isEmpty()) {
        return m_root;
    }
    // A backslash is a separator on Windows, and a null character would end the name early in
    // system calls.
    if (QDir::isAbsolutePath(relative) || relative.contains(QLatin1Char('\\')) || relative.contains(QChar(0))) {
        return {};
    }
    const QString full = QDir::cleanPath(m_root + QLatin1Char('/') + relative);
    // The comparison includes the slash: with root "/r", the name "../rx/f" becomes "/rx/f", which
    // starts with "/r" but not with "/r/". "a/../b" becomes "/r/b" and is accepted.
    if (full != m_root && !full.startsWith(m_root + QLatin1Char('/'))) {
        return {};
    }
    return full;
}

bool FileStore::exists(const QString& relative) const
{
    const QString p = path(relative);
    return !p.isEmpty() && QFileInfo::exists(p);
}

std::optional<QByteArray> FileStore::read(const QString& relative, QString* error) const
{
    const QString p = path(relative);
    if (p.isEmpty()) {
        if (error) *error = QStringLiteral("Refused path outside the private folder: %1").arg(relative);
        return std::nullopt;
    }
    QFile file(p);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("Could not read %1: %2").arg(relative, file.errorString());
        return std::nullopt;
    }
    // An empty file gives an empty byte array, which is distinct from the nullopt of a failure.
    return file.readAll();
}

bool FileStore::write(const QString& relative, const QByteArray& bytes, QString* error)
{
    const QString p = path(relative);
    // path accepts the root itself, for "" or ".", but the root is a folder and cannot be written
    // as a file.
    if (p.isEmpty() || p == m_root) {
        if (error) *error = QStringLiteral("Refused path outside the private folder: %1").arg(relative);
        return false;
    }
    // QSaveFile does not create missing folders.
    if (!QDir().mkpath(QFileInfo(p).absolutePath())) {
        if (error) *error = QStringLiteral("Could not create the folder for %1").arg(relative);
        return false;
    }
    return writeFile(p, bytes, error);
}

bool FileStore::writeFile(const QString& p, const QByteArray& bytes, QString* error)
{
    // QSaveFile writes to a temporary file and puts it in place of the target on commit, so each
    // early return below leaves the old content alone.
    QSaveFile file(p);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = QStringLiteral("Could not write %1: %2").arg(p, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        if (error) *error = QStringLiteral("Could not write %1: %2").arg(p, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error) *error = QStringLiteral("Could not write %1: %2").arg(p, file.errorString());
        return false;
    }
    return true;
}

bool FileStore::makeDir(const QString& relative)
{
    const QString p = path(relative);
    // mkpath also succeeds when the folder already exists.
    return !p.isEmpty() && QDir().mkpath(p);
}

bool FileStore::removeRecursive(const QString& relative)
{
    const QString p = path(relative);
    // Without the root test, "." would delete the whole store.
    if (p.isEmpty() || p == m_root) {
        return false;
    }
    const QFileInfo info(p);
    if (!info.exists()) {
        return false;
    }
    // A link to a folder is removed as a link; what it points to stays.
    if (info.isDir() && !info.isSymLink()) {
        return QDir(p).removeRecursively();
    }
    return QFile::remove(p);
}

qint64 FileStore::totalSize(const QString& relative) const
{
    const QString p = path(relative);
    if (p.isEmpty()) {
        return 0;
    }
    qint64 total = 0;
    // Hidden files count, symbolic links do not, and a missing folder adds up to 0.
    QDirIterator it(p, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

std::optional<QByteArray> FileStore::readResource(const QString& path)
{
    // The ":/" prefix selects the resource system, so "Data/traps" is opened as ":/Data/traps".
    QFile file(QStringLiteral(":/") + path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

bool FileStore::resourceExists(const QString& path)
{
    return QFileInfo::exists(QStringLiteral(":/") + path);
}

bool isPlainFileName(const QString& name, int maxLength)
{
    // "." and ".." consist of allowed characters, so the loop below would let them through.
    if (name.isEmpty() || name.size() > maxLength || name == QLatin1String(".") || name == QLatin1String("..")) {
        return false;
    }
    for (const QChar c : name) {
        // ASCII ranges are spelled out because QChar::isLetter would also accept letters such as
        // "é".
        const bool ok = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.');
        if (!ok) {
            return false;
        }
    }
    return true;
}

} // namespace lantern
