#pragma once

namespace lantern {

class DataControlScript;

/// The data sets that carry the map's and the arsenal's records.
class MapDataSets {
public:
    static void declare(DataControlScript& store);
};

} // namespace lantern
