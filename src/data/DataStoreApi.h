#pragma once

#include <QString>

namespace lantern {

/// What the mode menu and the update pipeline need of the data store.
class DataStoreApi {
public:
    virtual ~DataStoreApi() = default;
    virtual void LoadPvE() = 0;
    virtual void LoadPvP() = 0;
    /// The version loaded in this run, or -1 when the set was not loaded.
    [[nodiscard]] virtual int getFileVersion(const QString& fileName) const = 0;
    /// Reloads a set after its file was replaced; unknown names do nothing.
    virtual void UpdateData(const QString& type) = 0;
};

/// Starts an update check once a mode's data has been loaded.
class UpdateChecker {
public:
    virtual ~UpdateChecker() = default;
    virtual void CheckForUpdates(DataStoreApi* store) = 0;
};

} // namespace lantern
