#pragma once

namespace lantern {

class App;

/// Wires every subsystem into the app, one small function per subsystem.
void wireAll(App& app);

void wireData(App& app);
void wireUpdates(App& app);
void wireImages(App& app);
void wireWidgets(App& app);
void wireMissions(App& app);
void wireShell(App& app);

} // namespace lantern
