#pragma once

#include "data/VersionedLoad.h"
#include "platform/JsonPeek.h"

namespace lantern {

/// Loads a large versioned document (the cosmetics catalogue runs to tens of megabytes) with the
/// same choice as `loadVersioned`, but reads each copy's version first and decodes only the copy
/// that wins: a catalogue the store ends up ignoring costs a quick look, not a decode. Whenever a
/// version cannot be read that way, or the winner does not decode as its version promised, it
/// falls back to `loadVersioned`, so results only differ in one respect: a persisted copy that
/// loses on its version is not decoded, so faults in its other members go unreported.
template <class Doc>
[[nodiscard]] VersionedLoadResult<Doc> loadWinningCopy(const FileStore& files, const QString& fileName)
{
    if (!isPlainFileName(fileName)) {
        return loadVersioned<Doc>(files, fileName);
    }
    const auto shippedText = FileStore::readResource(shippedDataPath(fileName));
    if (!shippedText) {
        return loadVersioned<Doc>(files, fileName);
    }
    const JsonIntPeek shipped = peekTopLevelInt(*shippedText, QLatin1StringView("version"));
    if (shipped.outcome == JsonIntPeek::Outcome::Unknown) {
        return loadVersioned<Doc>(files, fileName);
    }

    VersionedLoadResult<Doc> result;
    const QString persistedPath = persistedDataPath(fileName);
    if (files.exists(persistedPath)) {
        QString readError;
        const auto persistedText = files.read(persistedPath, &readError);
        if (!persistedText) {
            result.persistedError = readError.isEmpty() ? QStringLiteral("Could not read ") + persistedPath : readError;
        } else {
            const JsonIntPeek persisted = peekTopLevelInt(*persistedText, QLatin1StringView("version"));
            if (persisted.outcome == JsonIntPeek::Outcome::Unknown) {
                return loadVersioned<Doc>(files, fileName);
            }
            if (persisted.value > shipped.value) {
                QString error;
                if (auto doc = decodeJson<Doc>(*persistedText, &error)) {
                    if (doc->version != persisted.value) {
                        return loadVersioned<Doc>(files, fileName);
                    }
                    result.document = std::move(*doc);
                    result.version = persisted.value;
                    result.persisted = true;
                    return result;
                }
                result.persistedError = error;
            }
        }
    }

    QString error;
    auto doc = decodeJson<Doc>(*shippedText, &error);
    if (!doc || doc->version != shipped.value) {
        return loadVersioned<Doc>(files, fileName);
    }
    result.document = std::move(*doc);
    result.version = shipped.value;
    return result;
}

} // namespace lantern
