#pragma once

namespace lantern {

class App;

/// Creates the data store, exposes it as "dataStore" (and its update log as "updateLog"),
/// hands it to the mode menu, adds the "About & Data" panel and loads the generic sets when the
/// main screen starts.
void wireData(App& app);

} // namespace lantern
