#pragma once

namespace lantern {

class DataControlScript;

/// The data set that carries the hero records: "heroesv2", one `HeroesData` record.
class HeroesDataSets {
public:
    static void declare(DataControlScript& store);
};

} // namespace lantern
