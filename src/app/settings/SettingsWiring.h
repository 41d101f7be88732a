#pragma once

namespace lantern {

struct CoreContext;

/// Wires the settings panel with its menu entry in both modes; the stored screen settings are
/// applied when the main screen starts.
void wireSettings(const CoreContext& core);

} // namespace lantern
