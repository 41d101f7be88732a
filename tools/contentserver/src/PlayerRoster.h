#pragma once

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lantern::contentserver {

/// How a player's statistics answer behaves over repeated asks.
struct Staleness {
    /// Answers marked stale before the first fresh one; `kAlways` never turns fresh.
    int staleAnswers = 0;
    static constexpr int kAlways = -1;
};

/// One player the statistics service knows, by canonical name. Everything else about the player
/// (numbers per mode, PvE rows) is drawn from the name, so answers are the same in every run.
struct Player {
    std::string_view name;
    Staleness staleness {};
    bool battleRoyale = true; ///< has Battle Royale statistics
    bool saveTheWorld = true; ///< has a PvE profile
    std::string_view error {}; ///< a service error answered instead of statistics
    std::string_view resultMark {}; ///< the `error` member of a successful answer: "" or one character
    bool noSolo = false; ///< no solo matches: the mode has zero matches
    bool noLtm = false;
    bool newcomer = false; ///< no match at all in any mode
    int pveRows = -1; ///< number of PvE rows; -1 draws it from the name
};

/// The players of the local statistics service, their Battle Royale blocks, PvE profiles and the
/// wins leaderboards. Names carry spaces, accents and mixed case, and are found whatever their
/// letter case, as the maker's service finds them.
class PlayerRoster {
public:
    PlayerRoster();

    [[nodiscard]] const std::vector<Player>& players() const { return players_; }
    /// The player whose canonical name equals `typed` ignoring letter case (accented letters
    /// included), or nullptr.
    [[nodiscard]] const Player* find(std::string_view typed) const;

    /// The "br/stats/" answer for `player`, stale or fresh, computed for `now`.
    [[nodiscard]] nlohmann::ordered_json statsAnswer(
        const Player& player, bool stale, std::chrono::system_clock::time_point now) const;
    /// The "stw/profile/" answer: the PvE rows, or an empty profile.
    [[nodiscard]] nlohmann::ordered_json profileAnswer(const Player& player) const;
    /// The "br/leaderboard" answer: every input and team mode, each with more than 50 entries.
    [[nodiscard]] nlohmann::ordered_json leaderboards() const;

    /// The icon names of the PvE rows (one-character names aside), and those among them that no
    /// shipped picture has, on purpose.
    [[nodiscard]] static std::vector<std::string_view> pveIcons();
    [[nodiscard]] static std::vector<std::string_view> missingPveIcons();

private:
    std::vector<Player> players_;
};

/// Lower-cases ASCII and the accented Latin letters (Latin-1 and Latin Extended-A), the letters
/// player names use; other characters pass unchanged.
[[nodiscard]] std::string foldCase(std::string_view text);

} // namespace lantern::contentserver
