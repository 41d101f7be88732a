#pragma once

#include "platform/FileStore.h"
#include "platform/Json.h"
#include "platform/JsonPeek.h"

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

/// The two copies of a data set as read from disk, before either is decoded.
struct VersionedCopies {
    QString fileName;
    /// Why the name was refused or the shipped copy is missing; empty otherwise.
    QString shippedError;
    std::optional<QByteArray> shipped;
    /// Whether "data/<name>" exists; `persisted` is its text when it could be read.
    bool persistedExists = false;
    std::optional<QByteArray> persisted;
    QString persistedReadError;
};

/// Reads the shipped copy ":/Data/<name>" and the persisted copy "data/<name>" of a data set.
[[nodiscard]] inline VersionedCopies readVersionedCopies(const FileStore& files, const QString& fileName)
{
    VersionedCopies copies;
    copies.fileName = fileName;
    if (!isPlainFileName(fileName)) {
        copies.shippedError = QStringLiteral("Not a data set name: ") + fileName;
        return copies;
    }
    copies.shipped = FileStore::readResource(shippedDataPath(fileName));
    if (!copies.shipped) {
        copies.shippedError = QStringLiteral("Missing shipped data set: ") + fileName;
    }
    const QString persistedPath = persistedDataPath(fileName);
    copies.persistedExists = files.exists(persistedPath);
    if (copies.persistedExists) {
        QString error;
        copies.persisted = files.read(persistedPath, &error);
        if (!copies.persisted) {
            copies.persistedReadError = error.isEmpty() ? QStringLiteral("Could not read ") + persistedPath : error;
        }
    }
    return copies;
}

/// From this size on, a persisted copy's version is read before it is decoded (see below).
inline constexpr qsizetype kQuickLookBytes = 256 * 1024;

/// Chooses between the two copies of a data set: the persisted one wins only with a strictly
/// higher version. `decode(text, &error, source)` reads one copy into a `Doc` that has a `version`
/// member, or gives nothing with the reason; the data store passes a decoder chosen at run time.
/// A persisted copy of `quickLookFrom` bytes or more has its version read first, and only the
/// copy that wins is decoded: a large copy the store ends up ignoring costs a quick look, not a
/// decode. Whenever a version cannot be read that way, or the winner does not decode as its
/// version promised, both copies are decoded as for a small copy; the only difference is that
/// faults in a losing large copy go unreported. Writes no log of its own.
template <class Doc, class Decode>
[[nodiscard]] VersionedLoadResult<Doc> chooseVersioned(
    const VersionedCopies& copies, Decode decode, qsizetype quickLookFrom = kQuickLookBytes)
{
    VersionedLoadResult<Doc> result;
    result.shippedError = copies.shippedError;
    const QString shippedPath = shippedDataPath(copies.fileName);
    const QString persistedPath = persistedDataPath(copies.fileName);
    if (!isPlainFileName(copies.fileName)) {
        return result;
    }

    QString error;
    if (copies.shipped && copies.persisted && copies.persisted->size() >= quickLookFrom) {
        const JsonIntPeek shipped = peekTopLevelInt(*copies.shipped, QLatin1StringView("version"));
        const JsonIntPeek persisted = peekTopLevelInt(*copies.persisted, QLatin1StringView("version"));
        if (shipped.outcome == JsonIntPeek::Outcome::Found && persisted.outcome == JsonIntPeek::Outcome::Found) {
            const bool persistedWins = persisted.value > shipped.value;
            const QByteArray& text = persistedWins ? *copies.persisted : *copies.shipped;
            std::optional<Doc> winner = decode(text, &error, persistedWins ? persistedPath : shippedPath);
            const qint32 expected = persistedWins ? persisted.value : shipped.value;
            if (winner && winner->version == expected) {
                result.document = std::move(*winner);
                result.version = expected;
                result.persisted = persistedWins;
                return result;
            }
            error.clear();
        }
    }

    if (copies.shipped) {
        if (std::optional<Doc> shipped = decode(*copies.shipped, &error, shippedPath)) {
            result.document = std::move(*shipped);
        } else {
            result.shippedError = error;
        }
    }
    result.version = result.document.version;

    if (!copies.persistedExists) {
        return result;
    }
    if (!copies.persisted) {
        result.persistedError = copies.persistedReadError;
        return result;
    }
    error.clear();
    std::optional<Doc> persisted = decode(*copies.persisted, &error, persistedPath);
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

/// Loads one versioned document (a `DataHolder<T>` or any document with a top-level `version`
/// member, such as the cosmetics documents): reads both copies and chooses as `chooseVersioned`.
template <class Doc, class Decode>
[[nodiscard]] VersionedLoadResult<Doc> loadVersionedWith(const FileStore& files, const QString& fileName, Decode decode)
{
    return chooseVersioned<Doc>(readVersionedCopies(files, fileName), std::move(decode));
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
