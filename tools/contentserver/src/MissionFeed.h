#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace lantern::contentserver {

/// Which copy of the mission feed is asked for: the content server's primary document or the
/// statistics service's backup copy. The backup is built from another seed and says so.
enum class FeedCopy { Primary, Backup };

/// The PvE mission names the generated feed uses, each also as a group mission. The names match
/// the "missionicons" data set; the last one has an icon only in the server's newer copy of that
/// set, so a client shows it with an icon only once the update has arrived. Every feed holds
/// every name.
inline constexpr std::array<std::string_view, 13> kMissionTypes {
    "Ride the Lightning",
    "Retrieve the Data",
    "Fight the Storm",
    "Hold the Beacon",
    "Rescue the Lanternkeepers",
    "Mend the Wardstones",
    "Clear the Hollows",
    "Escort the Caravan",
    "Silence the Rift",
    "Deliver the Ember",
    "Relight the Lighthouse",
    "Hunt the Colossus",
    "Chart the Fjord",
};

/// The suffix that marks a mission played by a group.
inline constexpr std::string_view kGroupSuffix = " (group)";

/// Builds the mission feed document: five zones (the four main zones and an event zone) with
/// mini-boss alerts, storms and group missions. Content is fixed for each minute and copy, and
/// expiry times lie ahead of `now`, so a client sees a feed that looks live and is repeatable.
[[nodiscard]] std::string missionFeedJson(std::chrono::system_clock::time_point now, FeedCopy copy);

/// Builds the daily-llama document; the offer changes with the UTC day and ends at its midnight.
[[nodiscard]] std::string dailyLlamaJson(std::chrono::system_clock::time_point now);

} // namespace lantern::contentserver
