#pragma once

#include "platform/Json.h"

#include <QString>
#include <vector>

namespace lantern {

/// One article of the news document. `type` is "Announcement", "Forums" or "SkarveldInsider"
/// (other types are not shown); `posted` is shown as it stands.
struct NewsArticle {
    QString title;
    QString message;
    QString posted;
    QString url;
    QString type;
    QString gameMode;
};
LANTERN_JSON(NewsArticle, title, message, posted, url, type, gameMode)

/// A video of the news document: its thumbnail's address and the video service's id.
struct NewsYoutube {
    QString title;
    QString thumb;
    QString videoId;
    QString date;
};
LANTERN_JSON(NewsYoutube, title, thumb, videoId, date)

/// The maker's news document. `updated` marks its version; `dailyYT` and `stwYT` are the PvP and
/// PvE video lists, `emotesYT` is not shown.
struct NewsData {
    QString updated;
    std::vector<NewsArticle> news;
    std::vector<NewsYoutube> officialYT;
    std::vector<NewsYoutube> emotesYT;
    std::vector<NewsYoutube> dailyYT;
    std::vector<NewsYoutube> stwYT;
};
LANTERN_JSON(NewsData, updated, news, officialYT, emotesYT, dailyYT, stwYT)

} // namespace lantern
