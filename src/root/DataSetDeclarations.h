#pragma once

namespace lantern {

class DataControlScript;

/// Declares what every data set carries, as the subsystems that own its records say: the record
/// types (so the store checks persisted copies against them and keeps the kept sets) and the
/// ordered places of their consumers. Runs right after the store is made, before any consumer
/// registers; tests and benchmarks use it to get the store the app has.
void declareDataSets(DataControlScript& store);

} // namespace lantern
