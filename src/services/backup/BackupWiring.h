#pragma once

namespace lantern {

struct CoreContext;

/// Wires the player's own data: the "My Data" panel ("playerdata"), its import preview dialog
/// ("importpreview") and the service beneath them.
void wireBackup(const CoreContext& core);

} // namespace lantern
