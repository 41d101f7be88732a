#pragma once

namespace lantern {

class App;

/// Wires the update pipeline, the supporter roster and the saved-data migrations to the data
/// store, and exposes the pipeline to the views as "updates" and the sibling-app links as
/// "appLinks".
void wireUpdates(App& app);

} // namespace lantern
