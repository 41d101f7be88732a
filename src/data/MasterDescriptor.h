#pragma once

#include "platform/Json.h"

#include <QString>
#include <optional>
#include <vector>

namespace lantern {

/// The newest app version per platform, as dot-separated numbers ("3.4.1").
struct AppVersions {
    QString ios;
    QString android;
};
LANTERN_JSON(AppVersions, ios, android)

/// Ad timing for the ad scheduler: minutes between regular ads, hours between rewarded ones.
struct AdTime {
    qint32 regular = 0;
    qint32 rewarded = 0;
};
LANTERN_JSON(AdTime, regular, rewarded)

/// The master descriptor's message to show once.
struct ImportantMessage {
    qint32 id = 0;
    QString message;
    QString url;
    QString mode;
    QString excludeVersion;
};
LANTERN_JSON(ImportantMessage, id, message, url, mode, excludeVersion)

/// The server's newest versions of the three cosmetics documents.
struct CosmeticsVersion {
    qint32 versionmajor = 0;
    qint32 versionminor = 0;
    qint32 versionupcoming = 0;
    QString updated;
};
LANTERN_JSON(CosmeticsVersion, versionmajor, versionminor, versionupcoming, updated)

/// The newest PvP map picture.
struct MapInfo {
    qint32 version = 0;
    QString url;
};
LANTERN_JSON(MapInfo, version, url)

/// One data file on the server: its set name (also the file's base name), the lowest app version
/// that may use it, and its version.
struct FileDescriptor {
    QString type;
    QString minVersion;
    qint32 version = 0;
};
LANTERN_JSON(FileDescriptor, type, minVersion, version)

/// Whether the link to one of the maker's sibling apps shows, per platform.
struct EmotesAppProperties {
    bool showAndroid = false;
    bool showIos = false;
};
LANTERN_JSON(EmotesAppProperties, showAndroid, showIos)

/// Remote settings copied into the preference store at every descriptor fetch. The initial values
/// are the defaults for absent members; the video-link prefix has no fixed default (it comes from
/// the settings), so it stays unset when absent.
struct DescProperties {
    QString currentEvent = QStringLiteral("Road Trip");
    QString alertsOverride;
    QString alertsOverrideOwn;
    qint32 stwVideos = 0;
    qint32 brVideos = 0;
    QString brShopOverride;
    std::optional<QString> ytLinkBaseUrl;
    QString stwMissionUrl;
    QString stwMissionText = QStringLiteral("Mission data from our servers");
    bool brStatsSharingEnabled = false;
    QString brStatsAPIURL;
    QString brStatsShareURL;
    QString brStatsSiteURL;
    QString brStatsSiteText;
};
LANTERN_JSON(DescProperties, currentEvent, alertsOverride, alertsOverrideOwn, stwVideos, brVideos, brShopOverride,
    ytLinkBaseUrl, stwMissionUrl, stwMissionText, brStatsSharingEnabled, brStatsAPIURL, brStatsShareURL, brStatsSiteURL,
    brStatsSiteText)

/// The content server's master descriptor: newest file and app versions, ad timing, the map
/// picture, a message to show once, remote settings and the sibling-app switches.
struct MasterDescriptor {
    AppVersions appVersions;
    AdTime adTime;
    MapInfo pvpMap;
    ImportantMessage importantMessage;
    std::vector<FileDescriptor> files;
    DescProperties properties;
    EmotesAppProperties emotesApp;
    EmotesAppProperties pixelsApp;
};
LANTERN_JSON(MasterDescriptor, appVersions, adTime, pvpMap, importantMessage, files, properties, emotesApp, pixelsApp)

/// The descriptor of the video-list files in the server's "emotes/" folder.
struct EmoteMasterDescriptor {
    std::vector<FileDescriptor> files;
};
LANTERN_JSON(EmoteMasterDescriptor, files)

/// Receives the newest map picture named by the master descriptor (the map view).
class MapInfoSink {
public:
    virtual ~MapInfoSink() = default;
    virtual void SetRemoteData(const MapInfo& info) = 0;
};

/// An app version text as a number: every "." deleted and the rest read as a decimal 32-bit
/// integer, so 3.4.1 reads 341 and 3.10.0 reads 3100. Nothing when the rest is not all digits
/// (or is empty, or too large).
[[nodiscard]] inline std::optional<qint32> appVersionNumber(const QString& version)
{
    QString digits = version;
    digits.remove(QLatin1Char('.'));
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    bool ok = false;
    const qint32 number = digits.toInt(&ok, 10);
    if (!ok) {
        return std::nullopt;
    }
    return number;
}

} // namespace lantern
