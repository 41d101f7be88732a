/*
 * Builds a fixed cast of players and computes their JSON statistics, PvE profiles and
 * leaderboards. The drawn numbers are not stored: each answer seeds its own Rng from a hash of the
 * player's name or from a board's position, so asking again repeats the same numbers and one
 * answer does not disturb another. find() folds the typed and the canonical name with foldCase()
 * before comparing; the Player it returns is what statsAnswer() and profileAnswer() take. The
 * special players at the end of the cast each change one field, which these methods or their
 * caller act on.
 */
#include "PlayerRoster.h"

#include "Rng.h"
#include "UtcText.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace lantern::contentserver {

namespace {

    using Json = nlohmann::ordered_json;
    using Clock = std::chrono::system_clock;

    /// The mode blocks in answer order, with the names the service gives them and the range of
    /// matches a player has in them.
    struct ModeShape {
        std::string_view key;
        std::string_view name;
        int minMatches;
        int maxMatches;
        // Multiplies the player's base rate in drawMode(): the highest skill, 0.22, becomes 0.33
        // in squads but 0.132 in solo.
        double winRateScale; ///< bigger teams win more often
    };

    // drawMode() mixes the position in this table into its seed, so moving a row changes that
    // mode's numbers as well as the answer order.
    constexpr std::array<ModeShape, 4> kModes { {
        { "solo", "Solo", 40, 2600, 0.6 },
        { "duos", "Duos", 20, 1800, 1.0 },
        { "squads", "Squads", 20, 2400, 1.5 },
        { "ltm", "Limited Time Modes", 0, 500, 1.2 },
    } };

    /// One PvE row: its title and shipped icon name; values are drawn per player.
    struct PveRow {
        std::string_view title;
        std::string_view icon;
        // Both ends can be drawn: profileAnswer() adds 1 to the width of the range.
        int minValue;
        int maxValue;
    };

    /// The row of research points not yet collected, which the app's research alarm looks for.
    constexpr std::string_view kUncollectedResearch = "Uncollected Research";

    // Some icons are absent from the shipped pictures on purpose ("ResearchPoints", "Supercharger"),
    // and one is a single character, which the app shows without an icon.
    constexpr std::array<PveRow, 17> kPveRows { {
        { "Power Level", "SkillPoint", 1, 140 },
        { "Commander Level", "HeroXP", 1, 310 },
        { "Collection Book Level", "PeopleManual", 1, 500 },
        { "Hero XP", "HeroXP", 0, 9'000'000 },
        { "Survivor XP", "SurvivorXP", 0, 9'000'000 },
        { "Schematic XP", "SchematicXP", 0, 9'000'000 },
        { "Storm Shields Defended", "StormShard", 0, 10 },
        { "Gold", "Gold", 0, 250'000 },
        { "V-Bucks Earned", "VBucks", 0, 40'000 },
        { "Missions Completed", "", 0, 12'000 },
        { "Llamas Opened", "LlamaIcon", 0, 3'000 },
        { "Uncollected Research", "ResearchPoints", 0, 1500 },
        { "Supercharger Level", "Supercharger", 0, 60 },
        { "Daily Quests Done", "-", 0, 1'500 },
        { "Mythic Leads", "Leader", 0, 40 },
        { "Defenders Placed", "Defender", 0, 9'000 },
        { "Lightning Captured", "LightningInABottle", 0, 700 },
    } };

    constexpr std::array<std::string_view, 3> kInputModes { "keyboardmouse", "gamepad", "touch" };
    constexpr std::array<std::string_view, 3> kTeamModes { "defaultsolo", "defaultduo", "defaultsquad" };
    constexpr std::array<std::string_view, 10> kNameStarts { "Frost", "Ember", "Tide", "Gale", "Rune", "Storm", "Drift",
        "Salt", "Ash", "Pine" };
    constexpr std::array<std::string_view, 8> kNameEnds { "runner", "hawk", "skald", "oar", "fang", "puffin", "jarl",
        "wisp" };

    std::vector<Player> makePlayers()
    {
        // The order matters to leaderboards(), which makes one draw per eligible player: adding,
        // removing or moving one shifts the later draws of every board. The names are views of
        // string literals, so copies of a Player stay valid.
        std::vector<Player> players {
            { "Skald of Ember" },
            { "Åsa Stormbringer" },
            { "Björn Halvsson" },
            { "lamplighter" },
            { "GULL RAIDER" },
            { "Fjord Wolf 77" },
            { "Ærin Tidecaller" },
            { "Mørk Lantern" },
            { "Sólveig of the Skerries" },
            { "Dread Oar" },
            { "IcePuffin" },
            { "Raven Eye" },
            { "Seal Pup xX" },
            { "Kelp Knight" },
            { "Hearth Keeper" },
            { "Zoë Driftwood" },
            { "Élodie Vane" },
            { "Núñez the Bold" },
            { "Łukasz Rime" },
            { "Çelik Mast" },
            { "Ingrid Frostveil" },
            { "tiny skerry" },
            { "MidnightRover" },
            { "Ólafur Brine" },
            { "Storm Seer" },
            { "Žofia Gale" },
        };
        Player stale1 { "Stale Sigrid" };
        stale1.staleness.staleAnswers = 1;
        Player stale2 { "Slow Sven" };
        stale2.staleness.staleAnswers = 2;
        Player stale3 { "Late Liv" }; // fresh on the fourth ask, the last one a client makes
        stale3.staleness.staleAnswers = 3;
        Player forever { "Forever Frida" };
        forever.staleness.staleAnswers = Staleness::kAlways;
        Player hidden { "Private Pål" };
        // A non-empty error also keeps the player off the leaderboards.
        hidden.error = "This player's statistics are private.";
        Player newcomer { "Fresh Recruit" };
        newcomer.newcomer = true;
        Player noSolo { "Squad Only Siv" };
        noSolo.noSolo = true;
        Player noLtm { "No Events Nils" };
        noLtm.noLtm = true;
        Player marked { "Quiet Quill" };
        marked.resultMark = " ";
        Player pveOnly { "Builder Birgit" };
        // This also keeps the player off the leaderboards, which take only players with Battle
        // Royale statistics.
        pveOnly.battleRoyale = false;
        Player brOnly { "Arena Arne" };
        brOnly.saveTheWorld = false;
        Player tenRows { "Ten Row Tove" };
        tenRows.pveRows = 10;
        Player noRows { "Empty Eirik" };
        // Unlike a player without a PvE profile, this one still gets a `displayName` beside the
        // empty `stats` array.
        noRows.pveRows = 0;
        for (const Player& p : { stale1, stale2, stale3, forever, hidden, newcomer, noSolo, noLtm, marked, pveOnly,
                 brOnly, tenRows, noRows })
            players.push_back(p);
        return players;
    }

    // Ratios are answered as text with two decimals: 1 win in 3 matches gives the string "33.33".
    std::string decimal(double value)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", value);
        return text;
    }

    /// "1,204,500": how the profile rows show large numbers.
    std::string grouped(long long value)
    {
        std::string digits = std::to_string(value);
        // Inserting from the right keeps the positions still to come valid. For "1204500" the
        // commas go in at 4 and then at 1; a number of three digits starts at 0 and gets none. The
        // value must not be negative, since a minus sign would be counted as a digit.
        for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
            digits.insert(static_cast<std::size_t>(i), ",");
        return digits;
    }

    // Counts of one mode, or their sum over the modes. The places are cumulative, so wins <=
    // secondPlace <= thirdPlace <= matches holds, and adding two blocks keeps it.
    struct ModeCounts {
        long long kills = 0, wins = 0, secondPlace = 0, thirdPlace = 0, score = 0, matches = 0, outlived = 0;

        ModeCounts& operator+=(const ModeCounts& o)
        {
            kills += o.kills;
            wins += o.wins;
            secondPlace += o.secondPlace;
            thirdPlace += o.thirdPlace;
            score += o.score;
            matches += o.matches;
            outlived += o.outlived;
            return *this;
        }
    };

    // Derives the ratios from the counts, so the totals block weighs each mode by its matches
    // instead of averaging percentages: 10 wins in 100 matches and 0 in 300 give "2.50", not
    // "5.00".
    Json statsBlock(std::string_view name, const ModeCounts& c)
    {
        const double matches = static_cast<double>(c.matches);
        // Each match not won counts as one death. Zero deaths means either no matches or only
        // wins.
        const long long deaths = c.matches - c.wins;
        Json block;
        block["name"] = name;
        block["kills"] = c.kills;
        block["wins"] = c.wins;
        block["secondPlace"] = c.secondPlace;
        block["thirdPlace"] = c.thirdPlace;
        block["score"] = c.score;
        block["matches"] = c.matches;
        block["outlived"] = c.outlived;
        block["winPercentage"] = decimal(c.matches > 0 ? 100.0 * static_cast<double>(c.wins) / matches : 0.0);
        block["killsPerMatch"] = decimal(c.matches > 0 ? static_cast<double>(c.kills) / matches : 0.0);
        // A player who never lost has no ratio; the service says so the way a script runtime would.
        if (deaths > 0)
            block["killsPerDeath"] = decimal(static_cast<double>(c.kills) / static_cast<double>(deaths));
        else
            block["killsPerDeath"] = c.kills > 0 ? "Infinity" : "0.00";
        return block;
    }

    // Draws one mode's counts. The order of the draws is part of the result: a new draw in the
    // middle changes the values after it for every player.
    ModeCounts drawMode(const Player& player, std::size_t modeIndex, double age)
    {
        const ModeShape& mode = kModes[modeIndex];
        if (player.newcomer || (player.noSolo && mode.key == "solo") || (player.noLtm && mode.key == "ltm")) return {};
        // The mode index in the seed gives each mode its own sequence, so a mode left out by the
        // early return does not shift the others.
        Rng rng(stableHash(player.name) ^ (0x51a7'5000ULL + modeIndex));
        const double skill = 0.02 + 0.002 * rng.between(0, 100); // 2% to 22% base win rate
        ModeCounts c;
        // `age` scales only the matches, and the draws are the same for a stale and a fresh
        // answer. The other counts follow from the matches, so 1000 fresh matches are 960 stale
        // ones with wins and kills reduced in proportion, apart from rounding.
        c.matches = static_cast<long long>(std::llround(rng.between(mode.minMatches, mode.maxMatches) * age));
        c.wins = std::min(c.matches, std::llround(static_cast<double>(c.matches) * skill * mode.winRateScale));
        // Adds a share of the matches not won to the wins. With 1000 matches, 100 wins and a draw
        // of 10, this is 100 + 90 = 190; a draw of 20 on the next line then makes thirdPlace 190 +
        // 162 = 352.
        c.secondPlace = c.wins + std::llround(static_cast<double>(c.matches - c.wins) * 0.01 * rng.between(8, 20));
        c.thirdPlace
            = c.secondPlace + std::llround(static_cast<double>(c.matches - c.secondPlace) * 0.01 * rng.between(10, 25));
        c.kills = std::llround(static_cast<double>(c.matches) * 0.01 * rng.between(40, 420));
        c.score = c.matches * rng.between(150, 420);
        c.outlived = c.matches * rng.between(20, 60);
        return c;
    }

    // Two 64-bit hashes, zero-padded to 16 hex digits each, fill 32 characters and the terminator.
    // The id depends on the name alone, so a player has the same id on every board.
    std::string accountId(std::string_view name)
    {
        char text[33];
        std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(stableHash(name)),
            static_cast<unsigned long long>(stableHash(std::string(name) + "#account")));
        return text;
    }

    /// Appends one code point as UTF-8.
    void appendUtf8(std::string& out, char32_t cp)
    {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xc0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xe0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        }
    }

    // Returns the small letter for a capital of ASCII, Latin-1 or Latin Extended-A, and any other
    // code point unchanged.
    char32_t lowerLatin(char32_t cp)
    {
        if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
        // Latin-1 capitals lie 0x20 below their small letters. 0xd7 is the multiplication sign,
        // and 0xdf, a small letter already, lies just past the range.
        if (cp >= 0xc0 && cp <= 0xde && cp != 0xd7) return cp + 0x20;
        // The small letter of 0x178 is back in Latin-1. Without this line the even/odd rule below
        // would return 0x179, a different letter.
        if (cp == 0x178) return 0xff;
        // Latin Extended-A pairs capitals and small letters as even/odd neighbours, except in the
        // two runs that start on an odd code point.
        const bool oddRun = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17e);
        // The four excluded code points have no partner next to them. In an even run 0x152 becomes
        // 0x153; in an odd run 0x141, the first letter of "Łukasz", becomes 0x142.
        if (cp >= 0x100 && cp <= 0x17f && cp != 0x130 && cp != 0x138 && cp != 0x149 && cp != 0x17f)
            return (cp % 2 == (oddRun ? 1u : 0u)) ? cp + 1 : cp;
        return cp;
    }

} // namespace

// The result has as many bytes as the input, because each letter folds within its own encoded
// length. Nothing is normalised: a letter written as a base letter plus a combining accent does
// not equal its single-character form.
std::string foldCase(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Only well-formed two-byte sequences can hold the letters folded here; everything else
        // is copied byte for byte.
        if (lead >= 0xc2 && lead <= 0xdf && i + 1 < text.size()
            && (static_cast<unsigned char>(text[i + 1]) & 0xc0) == 0x80) {
            // For "Å", the bytes c3 85, this gives (3 << 6) | 5 = 0xc5; lowerLatin() returns 0xe5,
            // which is written back as c3 a5.
            const char32_t cp
                = (static_cast<char32_t>(lead & 0x1f) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3f);
            appendUtf8(out, lowerLatin(cp));
            i += 2;
        } else {
            out += static_cast<char>(lead < 0x80 ? lowerLatin(lead) : lead);
            ++i;
        }
    }
    return out;
}

PlayerRoster::PlayerRoster()
    : players_(makePlayers())
{
}

// The result points into players_, so it must not be used after the roster is gone. If two names
// fold alike, the earlier one is found.
const Player* PlayerRoster::find(std::string_view typed) const
{
    const std::string wanted = foldCase(typed);
    for (const Player& player : players_)
        if (foldCase(player.name) == wanted) return &player;
    return nullptr;
}

// Does not look at the player's `staleness`, `error` or `battleRoyale`; whether to ask for this
// answer, and whether it is stale, is up to the caller.
Json PlayerRoster::statsAnswer(const Player& player, bool stale, Clock::time_point now) const
{
    // The maker's service refreshes every 15 minutes; a stale answer is from hours before and
    // holds fewer matches.
    const auto refreshed = std::chrono::floor<std::chrono::minutes>(now) - std::chrono::minutes(7);
    // At 12:34:56 a fresh answer is dated 12:27 and a stale one 06:27, with 0.96 of the matches.
    const double age = stale ? 0.96 : 1.0;
    Json totals;
    ModeCounts all;
    // The totals are known only after the last mode, yet ordered_json keeps insertion order and
    // "totals" comes first, so the mode blocks wait here.
    std::vector<std::pair<std::string_view, Json>> blocks;
    for (std::size_t i = 0; i < kModes.size(); ++i) {
        const ModeCounts counts = drawMode(player, i, age);
        all += counts;
        blocks.emplace_back(kModes[i].key, statsBlock(kModes[i].name, counts));
    }
    totals["totals"] = statsBlock("All Modes", all);
    for (auto& [key, block] : blocks)
        totals[std::string(key)] = std::move(block);

    Json answer;
    answer["epicName"] = player.name;
    answer["error"] = player.resultMark;
    answer["updated"] = isoUtc(stale ? refreshed - std::chrono::hours(6) : refreshed);
    answer["stale"] = stale;
    answer["totals"] = std::move(totals);
    return answer;
}

Json PlayerRoster::profileAnswer(const Player& player) const
{
    Json answer;
    if (!player.saveTheWorld) {
        answer["stats"] = Json::array(); // no "displayName" member at all: no such profile
        return answer;
    }
    // A constant unlike those in drawMode() keeps the profile's draws apart from the mode
    // statistics of the same name.
    Rng rng(stableHash(player.name) ^ 0x57'0000ULL);
    const std::size_t wanted
        = player.pveRows >= 0 ? static_cast<std::size_t>(player.pveRows) : static_cast<std::size_t>(rng.between(6, 17));
    // Choose `wanted` rows and keep them in table order. Every profile with rows has its research
    // store (the app's research alarm reads it); the others are drawn one table entry at a time,
    // each taken with the chance that still fills the count.
    Json rows = Json::array();
    // One place is set aside for the research row, which is why both counts leave it out. With 10
    // rows wanted, 9 are still to be picked from 16 candidates.
    std::size_t left = wanted > 0 ? wanted - 1 : 0;
    std::size_t candidates = kPveRows.size() - 1;
    for (const PveRow& row : kPveRows) {
        const bool research = row.title == kUncollectedResearch;
        // Once `left` equals the candidates remaining, each draw falls below it and every further
        // row is taken, so the count is reached by the end of the table. `candidates` must drop
        // for skipped rows too; when `left` is 0 nothing is drawn.
        if (research ? wanted == 0 : left == 0 || rng.below(candidates--) >= left) continue;
        const long long value = row.minValue
            + static_cast<long long>(rng.below(static_cast<std::size_t>(row.maxValue - row.minValue + 1)));
        rows.push_back(Json { { "name", row.title }, { "value", grouped(value) }, { "icon", row.icon } });
        if (!research) --left;
    }
    answer["displayName"] = player.name;
    answer["stats"] = std::move(rows);
    return answer;
}

Json PlayerRoster::leaderboards() const
{
    Json boards = Json::array();
    // A board whose key differs only in letter case comes first: a client must pick boards by
    // the exact keys.
    Json decoy;
    decoy["inputMode"] = "KeyboardMouse";
    decoy["teamMode"] = "defaultsolo";
    decoy["entries"] = Json::array();
    // The values run from 9998 down to 9994, above the 4200 a real board starts with at most, so a
    // client that picks this board shows it plainly.
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "Case Decoy " + std::to_string(i);
        decoy["entries"].push_back(Json { { "accountId", accountId(name) }, { "name", name }, { "value", 9999 - i } });
    }
    boards.push_back(std::move(decoy));

    for (std::size_t input = 0; input < kInputModes.size(); ++input) {
        for (std::size_t team = 0; team < kTeamModes.size(); ++team) {
            // Multiplying by 16 leaves room for the team index, so no two boards share a seed.
            Rng rng(0x1ead'e000ULL + input * 16 + team);
            const std::size_t count = 50 + rng.below(15);
            std::vector<std::string> names;
            // Known players lead every board, so a row's "..." opens real statistics.
            for (const Player& p : players_)
                if (p.battleRoyale && p.error.empty() && !p.newcomer && rng.below(3) == 0) names.emplace_back(p.name);
            // Fills up with invented names after the known players, in the order they were drawn.
            while (names.size() < count) {
                names.push_back(std::string(kNameStarts[rng.below(kNameStarts.size())])
                    + std::string(kNameEnds[rng.below(kNameEnds.size())]) + std::to_string(rng.between(1, 999)));
            }
            // Cuts the list only if the known players alone exceed `count`; the present cast has
            // 36 eligible ones, below the minimum of 50.
            names.resize(count);
            Json board;
            board["inputMode"] = kInputModes[input];
            board["teamMode"] = kTeamModes[team];
            board["entries"] = Json::array();
            int wins = rng.between(2400, 4200);
            for (const std::string& name : names) {
                board["entries"].push_back(
                    Json { { "accountId", accountId(name) }, { "name", name }, { "value", wins } });
                // Wins never rise from one row to the next, so the entries are already sorted. The
                // floor matters on long boards: from 2400, sixty drops of 40 would reach 0.
                wins = std::max(1, wins - rng.between(0, 40)); // equal neighbours happen too
            }
            boards.push_back(std::move(board));
        }
    }
    Json answer;
    answer["leaderboards"] = std::move(boards);
    return answer;
}

// Rows with an empty or one-character icon are left out. An icon shared by two rows, such as
// "HeroXP", appears twice.
std::vector<std::string_view> PlayerRoster::pveIcons()
{
    std::vector<std::string_view> icons;
    for (const PveRow& row : kPveRows)
        if (row.icon.size() > 1) icons.push_back(row.icon);
    return icons;
}

std::vector<std::string_view> PlayerRoster::missingPveIcons()
{
    // Kept by hand: each name here must also be an icon in kPveRows, and a change there needs the
    // same change here.
    return { "ResearchPoints", "Supercharger" };
}

} // namespace lantern::contentserver
