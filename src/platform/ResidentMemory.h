#pragma once

#include <QtGlobal>

namespace lantern {

/// Bytes of the process's memory that are resident now; 0 where the platform does not say.
[[nodiscard]] qint64 residentBytes();

/// Hands freed heap pages back to the system where the allocator allows it.
void releaseFreeHeap();

} // namespace lantern
