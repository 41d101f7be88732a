#pragma once

#include "platform/Json.h"

#include <QString>
#include <vector>

namespace lantern {

/// Image addresses of a cosmetic; `png` and `featured` may be "false".
struct CosmeticsImages {
    QString icon;
    QString png;
    QString featured;
};
LANTERN_JSON(CosmeticsImages, icon, png, featured)

/// A cosmetic's item-shop history; each date starts with year-month-day.
struct CosmeticsHistory {
    qint32 occurrences = 0;
    QString lastSeen;
    std::vector<QString> dates;
};
LANTERN_JSON(CosmeticsHistory, occurrences, lastSeen, dates)

/// One cosmetic of the catalogue or of the item shop. Two records are the same cosmetic when
/// their ids are equal, whatever else differs.
struct CosmeticsResponse {
    QString id;
    QString name;
    QString price;
    QString priceIcon;
    QString rarity;
    QString type;
    QString description;
    QString bannerText;
    CosmeticsImages images;
    CosmeticsHistory history;

    friend bool operator==(const CosmeticsResponse& a, const CosmeticsResponse& b) { return a.id == b.id; }
};
LANTERN_JSON(CosmeticsResponse, id, name, price, priceIcon, rarity, type, description, bannerText, images, history)

/// A cosmetics catalogue document ("cosmetics-major", "cosmetics-minor").
struct CosmeticsData {
    qint32 version = 0;
    QString updated;
    std::vector<CosmeticsResponse> cosmetics;
};
LANTERN_JSON(CosmeticsData, version, updated, cosmetics)

/// An upcoming cosmetic.
struct CosmeticUpcoming {
    QString id;
    QString name;
    QString description;
    QString rarity;
    QString type;
    CosmeticsImages images;
};
LANTERN_JSON(CosmeticUpcoming, id, name, description, rarity, type, images)

/// The upcoming cosmetics document ("cosmetics-upcoming").
struct UpcomingData {
    qint32 version = 0;
    QString updated;
    std::vector<CosmeticUpcoming> upcoming;
};
LANTERN_JSON(UpcomingData, version, updated, upcoming)

/// A video of one cosmetic, by the cosmetic's clean name.
struct SimpleYTEntry {
    QString name;
    QString vid;
};
LANTERN_JSON(SimpleYTEntry, name, vid)

/// One titled video.
struct YoutubeEntry {
    QString title;
    QString ytid;
};
LANTERN_JSON(YoutubeEntry, title, ytid)

/// The videos of one emote, by the emote's clean name.
struct EmoteEntry {
    QString name;
    std::vector<YoutubeEntry> vids;
};
LANTERN_JSON(EmoteEntry, name, vids)

} // namespace lantern
