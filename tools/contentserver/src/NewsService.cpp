#include "NewsService.h"

#include "Replies.h"

namespace lantern::contentserver {

namespace {

    constexpr std::string_view kNewsPath = "app-data/prod/news.json";

    // Thumbnails point at pictures the tree already serves under cdn/.
    constexpr std::string_view kFallback = R"({
  "updated": "2025-03-01T08:00:00Z",
  "news": [
    {"title": "Season 4: The Long Night", "message": "The lanterns go dark across the isles. New storms, new heroes and a night that lasts a whole week.", "posted": "2025-03-01", "url": "https://skarveld.example/news/season-4", "type": "Announcement", "gameMode": "both"},
    {"title": "Server maintenance on Thursday", "message": "Matchmaking pauses for about two hours while the harbour servers move.", "posted": "2025-02-27", "url": "https://skarveld.example/news/maintenance-0227", "type": "Announcement", "gameMode": "both"},
    {"title": "Patch 4.10 notes", "message": "", "posted": "2025-02-25", "url": "https://skarveld.example/news/patch-4-10", "type": "Announcement", "gameMode": "stw"},
    {"title": "Best trap layouts for the Frostfall event?", "message": "Share the wall and ceiling combinations that hold the last wave.", "posted": "2025-02-28", "url": "https://forums.skarveld.example/t/frostfall-traps/1201", "type": "Forums", "gameMode": "stw"},
    {"title": "Known issue: llama rewards shown twice", "message": "We are looking into reports of duplicated llama reward screens.", "posted": "2025-02-26", "url": "https://forums.skarveld.example/t/llama-rewards/1188", "type": "Forums", "gameMode": "stw"},
    {"title": "Community art contest winners", "message": "", "posted": "2025-02-20", "url": "https://forums.skarveld.example/t/art-contest/1150", "type": "Forums", "gameMode": "br"},
    {"title": "Every hero of the Long Night, ranked", "message": "Our picks for the strongest heroes of the new season and why.", "posted": "2025-03-01", "url": "https://insider.skarveld.example/articles/long-night-heroes", "type": "SkarveldInsider", "gameMode": "stw"},
    {"title": "How the item shop rotates", "message": "A look at how often outfits return and what the history tells you.", "posted": "2025-02-24", "url": "https://insider.skarveld.example/articles/shop-rotation", "type": "SkarveldInsider", "gameMode": "br"},
    {"title": "Five gliders worth the V-Bucks", "message": "", "posted": "2025-02-18", "url": "https://insider.skarveld.example/articles/gliders", "type": "SkarveldInsider", "gameMode": "br"},
    {"title": "Livestream tonight", "message": "This type is not one the app lists.", "posted": "2025-03-01", "url": "https://skarveld.example/live", "type": "Livestream", "gameMode": "both"}
  ],
  "officialYT": [
    {"title": "Season 4 launch trailer", "thumb": "https://cdn.skarveld.example/cosmetics/bid_009_frozen_wings/featured.png", "videoId": "Sk4rv3ldT01", "date": "2025-03-01"},
    {"title": "The Long Night: story so far", "thumb": "https://cdn.skarveld.example/cosmetics/bid_020_amber_satchel/featured.png", "videoId": "Sk4rv3ldT02", "date": "2025-02-28"},
    {"title": "Developer update: storms", "thumb": "https://cdn.skarveld.example/cosmetics/bid_014_coral_drum/featured.png", "videoId": "Sk4rv3ldT03", "date": "2025-02-25"},
    {"title": "Battle pass overview", "thumb": "https://cdn.skarveld.example/cosmetics/bid_024_hearth_banner/featured.png", "videoId": "Sk4rv3ldT04", "date": "2025-02-21"},
    {"title": "Map changes explained", "thumb": "https://cdn.skarveld.example/cosmetics/bass_003_drift_bass/featured.png", "videoId": "Sk4rv3ldT05", "date": "2025-02-18"}
  ],
  "emotesYT": [
    {"title": "Cobalt Sway", "thumb": "https://cdn.skarveld.example/cosmetics/eid_004_cobalt_sway/featured.png", "videoId": "Sk4rv3ldE01", "date": "2025-02-27"}
  ],
  "dailyYT": [
    {"title": "Today's item shop", "thumb": "https://cdn.skarveld.example/cosmetics/cid_008_void_rover/featured.png", "videoId": "Sk4rv3ldB01", "date": "2025-03-01"},
    {"title": "Winning a solo match with only a lever rifle", "thumb": "https://cdn.skarveld.example/cosmetics/wrap_007_puffin_camo/featured.png", "videoId": "Sk4rv3ldB02", "date": "2025-02-28"},
    {"title": "Squad rotations on the new map", "thumb": "https://cdn.skarveld.example/cosmetics/cid_066_sable_smith/featured.png", "videoId": "Sk4rv3ldB03", "date": "2025-02-26"}
  ],
  "stwYT": [
    {"title": "Frostfall event: every wave", "thumb": "https://cdn.skarveld.example/cosmetics/musicpack_006_mist_overture/featured.png", "videoId": "Sk4rv3ldS01", "date": "2025-03-01"},
    {"title": "Trap tunnel build for beginners", "thumb": "https://cdn.skarveld.example/cosmetics/lsid_010_fjord_morning/featured.png", "videoId": "Sk4rv3ldS02", "date": "2025-02-27"}
  ]
}
)";

} // namespace

NewsService::NewsService(ServiceHost& host)
    : host_(host)
{
}

bool NewsService::owns(std::string_view key) const
{
    return key == kNewsPath;
}

std::string_view NewsService::fallbackDocument()
{
    return kFallback;
}

void NewsService::serve(const ServiceRequest& request, httplib::Response& res)
{
    if (request.http.method != "GET") return answerWrongMethod(res, "GET");
    auto document = host_.readContent(kNewsPath);
    res.set_content(document ? std::move(*document) : std::string(kFallback), std::string(kJsonType));
}

} // namespace lantern::contentserver
