#pragma once

#include "PlayerRoster.h"
#include "Service.h"

#include <map>
#include <mutex>
#include <string>

namespace lantern::contentserver {

/// The maker's statistics service under "api/": Battle Royale statistics ("br/stats/", POST),
/// PvE profiles ("stw/profile/", POST) and the wins leaderboards ("br/leaderboard", GET). It
/// counts the asks per player, so a player can answer stale a few times before fresh data comes.
class StatsService final : public Service {
public:
    explicit StatsService(ServiceHost& host);

    [[nodiscard]] bool owns(std::string_view key) const override;
    void serve(const ServiceRequest& request, httplib::Response& res) override;
    void reset() override;

private:
    void serveStats(const httplib::Request& req, httplib::Response& res);
    void serveProfile(const httplib::Request& req, httplib::Response& res);
    /// Counts one ask and says whether this answer is still stale.
    [[nodiscard]] bool nextAnswerIsStale(const Player& player);

    ServiceHost& host_;
    PlayerRoster roster_;
    std::mutex mutex_;
    std::map<std::string, int, std::less<>> asks_; // by canonical name
};

} // namespace lantern::contentserver
