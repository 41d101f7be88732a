#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace lantern::contentserver {

/// Which copy of the mission feed is asked for: the content server's primary document or the
/// statistics service's backup copy. The backup is built from another seed and says so.
enum class FeedCopy { Primary, Backup };

/// The PvE mission names the generated feed uses. Mission icons in the "missionicons" data set
/// are named after these, so this list is the one place they are written.
inline constexpr std::array<std::string_view, 12> kMissionTypes{
    "Ride the Lightning",   "Retrieve the Data",      "Fight the Storm",    "Rescue the Survivors",
    "Build the Radar Grid", "Deliver the Bomb",       "Destroy the Encampments", "Repair the Shelter",
    "Evacuate the Shelter", "Launch the Rocket",      "Eliminate and Collect",   "Fight the Category 2 Storm",
};

/// The suffix that marks a mission played by a group.
inline constexpr std::string_view kGroupSuffix = " (group)";

/// Builds the mission feed document: five zones (the four main zones and an event zone) with
/// mini-boss alerts, storms and group missions. Content is fixed for each minute and copy, and
/// expiry times lie ahead of `now`, so a client sees a feed that looks live and is repeatable.
[[nodiscard]] std::string missionFeedJson(std::chrono::system_clock::time_point now, FeedCopy copy);

/// Builds the daily-llama document; the offer changes with the UTC day and ends at its midnight.
[[nodiscard]] std::string dailyLlamaJson(std::chrono::system_clock::time_point now);

/// "YYYY-MM-DDTHH:MM:SSZ" in UTC, the date-time form of both documents.
[[nodiscard]] std::string isoUtc(std::chrono::system_clock::time_point when);

} // namespace lantern::contentserver
