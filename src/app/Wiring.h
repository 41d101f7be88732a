#pragma once

namespace lantern {

class App;

/// Wires every subsystem into the app, one small function per subsystem.
void wireAll(App& app);

void wireShell(App& app);

} // namespace lantern
