/*
 * Answers the player statistics, profile and leaderboard paths from a player roster. The
 * leaderboard takes GET and needs no body; the other two take POST with a JSON object naming the
 * player. Unknown players get status 200 with an error text or an empty profile, while a malformed
 * request gets a 4xx answer. The only state that requests change here is the count of asks per
 * player, guarded by a mutex because requests run on several threads.
 */
#include "StatsService.h"

#include "Replies.h"

namespace lantern::contentserver {

namespace {

    constexpr std::string_view kStatsPath = "api/br/stats/";
    constexpr std::string_view kProfilePath = "api/stw/profile/";
    constexpr std::string_view kLeaderboardPath = "api/br/leaderboard";

    /// The player name of a statistics request body, or nullopt with the refusal answered.
    std::optional<std::string> requestedName(const httplib::Request& req, httplib::Response& res)
    {
        // On nullopt the answer is already set, here or by readJsonObject, so callers just return.
        const auto body = readJsonObject(req, res);
        if (!body) return std::nullopt;
        auto name = stringMember(*body, "name");
        if (!name) answerJson(res, 400, { { "error", "The body needs a string member \"name\"" } });
        return name;
    }

} // namespace

StatsService::StatsService(ServiceHost& host)
    : host_(host)
{
}

bool StatsService::owns(std::string_view key) const
{
    return key == kStatsPath || key == kProfilePath || key == kLeaderboardPath;
}

void StatsService::serve(const ServiceRequest& request, httplib::Response& res)
{
    const std::string& method = request.http.method;
    if (request.key == kLeaderboardPath) {
        if (method != "GET") return answerWrongMethod(res, "GET");
        return answerJson(res, 200, roster_.leaderboards());
    }
    if (method != "POST") return answerWrongMethod(res, "POST");
    if (request.key == kStatsPath) return serveStats(request.http, res);
    serveProfile(request.http, res);
}

void StatsService::serveStats(const httplib::Request& req, httplib::Response& res)
{
    const auto name = requestedName(req, res);
    if (!name) return;
    const Player* player = roster_.find(*name);
    if (!player) return answerJson(res, 200, { { "error", "No player named \"" + *name + "\" was found." } });
    // These early returns come before the ask is counted, so only answers with real statistics use
    // up a player's stale ones.
    if (!player->error.empty())
        return answerJson(res, 200, { { "epicName", player->name }, { "error", player->error } });
    if (!player->battleRoyale)
        return answerJson(
            res, 200, { { "epicName", player->name }, { "error", "This player has no Battle Royale matches yet." } });
    answerJson(res, 200, roster_.statsAnswer(*player, nextAnswerIsStale(*player), host_.now()));
}

void StatsService::serveProfile(const httplib::Request& req, httplib::Response& res)
{
    const auto name = requestedName(req, res);
    if (!name) return;
    const Player* player = roster_.find(*name);
    // An unknown player is told by an empty name and list, with no `error` member as the
    // statistics path has.
    if (!player) return answerJson(res, 200, { { "displayName", "" }, { "stats", nlohmann::ordered_json::array() } });
    answerJson(res, 200, roster_.profileAnswer(*player));
}

bool StatsService::nextAnswerIsStale(const Player& player)
{
    std::lock_guard lock(mutex_);
    // The count starts at 0 and `asked` is its value before this ask. With staleAnswers = 2, asks
    // 0 and 1 are stale and the third, 2 < 2, is fresh. Reading and adding under one lock keeps
    // two requests from getting the same number.
    const int asked = asks_[std::string(player.name)]++;
    const int stale = player.staleness.staleAnswers;
    return stale == Staleness::kAlways || asked < stale;
}

void StatsService::reset()
{
    std::lock_guard lock(mutex_);
    asks_.clear();
}

} // namespace lantern::contentserver
