#pragma once

#include "platform/Json.h"

#include <QString>
#include <vector>

namespace lantern {

/// The key under which a cosmetic's videos are found: the name without apostrophes, trimmed and
/// in lower case ("O'Gull the Wanderer" gives "ogull the wanderer").
[[nodiscard]] inline QString cleanCosmeticName(const QString& name)
{
    QString clean = name;
    clean.remove(QLatin1Char('\''));
    return clean.trimmed().toLower();
}

/// Image addresses of a cosmetic; `png` and `featured` may be "false".
struct CosmeticsImages {
    QString icon;
    QString png;
    QString featured;

    [[nodiscard]] bool hasPng() const { return isImageAddress(png); }
    [[nodiscard]] bool hasFeatured() const { return isImageAddress(featured); }
    /// True for a present address: not empty and not "false" once trimmed.
    [[nodiscard]] static bool isImageAddress(const QString& address)
    {
        const QString trimmed = address.trimmed();
        return !trimmed.isEmpty() && trimmed != QLatin1String("false");
    }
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

    [[nodiscard]] QString GetVideoName() const { return cleanCosmeticName(name); }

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

    [[nodiscard]] QString GetCleanName() const { return cleanCosmeticName(name); }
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

/// One section of the item shop: its title and the ids of its items in display order. The
/// provider's `sortOrder` is carried but not used: sections show in the order they arrive.
struct ShopSection {
    QString displayName;
    qint32 sortOrder = 0;
    std::vector<QString> items;
};
LANTERN_JSON(ShopSection, displayName, sortOrder, items)

/// The day's shop: its date (year-month-day), the featured and daily items and the sections.
struct ShopData {
    QString date;
    std::vector<CosmeticsResponse> featured;
    std::vector<CosmeticsResponse> daily;
    std::vector<ShopSection> sections;
};
LANTERN_JSON(ShopData, date, featured, daily, sections)

/// The item-shop web API's answer; `status` 200 means success.
struct ShopResponse {
    qint32 status = 0;
    ShopData data;
    /// What the provider says went wrong, beside a status other than 200.
    QString error;
};
LANTERN_JSON(ShopResponse, status, data, error)

/// The body of a cosmetic-history request.
struct HistoryRequest {
    QString name;
    QString type;
};
LANTERN_JSON(HistoryRequest, name, type)

/// The cosmetic-history endpoint's answer: the item echoed, when it was last in the shop and how
/// often it has been there (0 when never).
struct HistoryResponse {
    QString name;
    QString type;
    QString lastSeen;
    qint32 occurrences = 0;
};
LANTERN_JSON(HistoryResponse, name, type, lastSeen, occurrences)

} // namespace lantern
