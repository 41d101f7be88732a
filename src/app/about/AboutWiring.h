#pragma once

namespace lantern {

struct ShellContext;

/// Wires the "About & Data" panel over the data store and the update pipeline. Its menu entries
/// are added when the main screen starts, so that it closes both menus after the tiles of every
/// feature.
void wireAbout(const ShellContext& ctx);

} // namespace lantern
