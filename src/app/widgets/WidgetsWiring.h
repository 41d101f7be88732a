#pragma once

namespace lantern {

class ColorResolveScript;
class FullImageScript;
struct ShellContext;

/// What the shared widgets offer the features wired after them.
struct WidgetsWired {
    ColorResolveScript& colors;
    FullImageScript& fullImage;
};

/// Wires the shared widgets: the rarity colour table fed by the data store, the information,
/// tips and resources lists with their panels and menu entries, the full-size picture viewer and
/// the toast and frame-rate helpers. Runs after the data store and the pictures, before every
/// feature, so its consumers see the first load.
WidgetsWired wireWidgets(const ShellContext& ctx);

} // namespace lantern
