#pragma once

class QObject;

namespace lantern {

/// The owner of a recycling list: fills a row view with the row it now shows.
class ListUserInterface {
public:
    virtual ~ListUserInterface() = default;
    /// Fills the row view `prefabInstance` with row `index`.
    virtual void updatePrefab(int index, QObject* prefabInstance) = 0;
};

} // namespace lantern
