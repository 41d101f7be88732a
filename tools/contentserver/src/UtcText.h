#pragma once

#include <chrono>
#include <string>

namespace lantern::contentserver {

/// "YYYY-MM-DDTHH:MM:SSZ" in UTC, the date-time form of the generated documents.
[[nodiscard]] std::string isoUtc(std::chrono::system_clock::time_point when);

/// "YYYY-MM-DD" of a UTC day, the date form of the shop and its history.
[[nodiscard]] std::string utcDate(std::chrono::sys_days day);

} // namespace lantern::contentserver
