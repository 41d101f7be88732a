#pragma once

#include "data/VersionedLoad.h"

namespace lantern {

/// Loads a large versioned document (the cosmetics catalogue runs to tens of megabytes) with the
/// same choice as `loadVersioned`, but reads each copy's version first, whatever its size, and
/// decodes only the copy that wins (see `chooseVersioned`).
template <class Doc>
[[nodiscard]] VersionedLoadResult<Doc> loadWinningCopy(const FileStore& files, const QString& fileName)
{
    return chooseVersioned<Doc>(
        readVersionedCopies(files, fileName),
        [](const QByteArray& text, QString* error, const QString& source) {
            return decodeJson<Doc>(text, error, source);
        },
        0);
}

} // namespace lantern
