#pragma once

namespace lantern {

class App;

/// Wires the shared widgets and the settings: the rarity colour table fed by the data store, the
/// information, tips and resources lists with their panels and menu entries, the full-size
/// picture viewer, the toast and frame-rate helpers, and the settings panel, applied when the
/// main screen starts. Runs after the data store is wired, so its consumers see the first load.
void wireWidgets(App& app);

} // namespace lantern
