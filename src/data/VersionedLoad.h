#pragma once

#include "platform/FileStore.h"
#include "platform/Json.h"

#include <QString>
#include <optional>

namespace lantern {

/// What `loadVersioned` chose for one data set.
template <class Doc> struct VersionedLoadResult {
    /// The chosen document: the persisted copy when it won, the shipped copy otherwise.
    Doc document {};
    /// True when the persisted copy "data/<name>" was chosen.
    bool persisted = false;
    /// The chosen document's version.
    qint32 version = 0;
    /// Why the persisted copy could not be used (unreadable, not JSON, members of the wrong type);
    /// empty when it was absent or fine. The bad file is left where it is.
    QString persistedError;
    /// Why the shipped copy could not be used; empty when it parsed. A shipped copy is part of
    /// the app, so this is a build fault: the set then reads as an empty document at version 0,
    /// which any download replaces.
    QString shippedError;
};

/// The shipped copy's resource path and the persisted copy's path of a data set.
[[nodiscard]] inline QString shippedDataPath(const QString& fileName)
{
    return QStringLiteral("Data/") + fileName;
}
[[nodiscard]] inline QString persistedDataPath(const QString& fileName)
{
    return QStringLiteral("data/") + fileName;
}

/// Loads one versioned document (a `DataHolder<T>` or any document with a top-level `version`
/// member, such as the cosmetics documents): the shipped copy ":/Data/<name>" against the
/// persisted copy "data/<name>", where the persisted one wins only with a strictly higher
/// version. `decode(text, &error, source)` reads one copy into a `Doc` that has a `version` member, or
/// gives nothing with the reason; the data store passes a decoder chosen at run time. Writes no
/// log of its own; callers decide which lines their users see.
template <class Doc, class Decode>
[[nodiscard]] VersionedLoadResult<Doc> loadVersionedWith(const FileStore& files, const QString& fileName, Decode decode)
{
    VersionedLoadResult<Doc> result;
    if (!isPlainFileName(fileName)) {
        result.shippedError = QStringLiteral("Not a data set name: ") + fileName;
        return result;
    }

    QString error;
    if (const auto shippedText = FileStore::readResource(shippedDataPath(fileName))) {
        if (std::optional<Doc> shipped = decode(*shippedText, &error, shippedDataPath(fileName))) {
            result.document = std::move(*shipped);
        } else {
            result.shippedError = error;
        }
    } else {
        result.shippedError = QStringLiteral("Missing shipped data set: ") + fileName;
    }
    result.version = result.document.version;

    const QString persistedPath = persistedDataPath(fileName);
    if (!files.exists(persistedPath)) {
        return result;
    }
    error.clear();
    const auto persistedText = files.read(persistedPath, &error);
    if (!persistedText) {
        result.persistedError = error.isEmpty() ? QStringLiteral("Could not read ") + persistedPath : error;
        return result;
    }
    std::optional<Doc> persisted = decode(*persistedText, &error, persistedPath);
    if (!persisted) {
        result.persistedError = error;
        return result;
    }
    if (persisted->version > result.version) {
        result.version = persisted->version;
        result.document = std::move(*persisted);
        result.persisted = true;
    }
    return result;
}

/// `loadVersionedWith` for a document type known where it is called.
template <class Doc>
[[nodiscard]] VersionedLoadResult<Doc> loadVersioned(const FileStore& files, const QString& fileName)
{
    return loadVersionedWith<Doc>(files, fileName, [](const QByteArray& text, QString* error, const QString& source) {
        return decodeJson<Doc>(text, error, source);
    });
}

} // namespace lantern
