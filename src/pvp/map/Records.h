#pragma once

#include "platform/Json.h"

#include <QString>
#include <vector>

namespace lantern {

/// A position in map pixels from the picture's lower-left corner (0 to 2048 each way).
struct MapCoord {
    double lat = 0;
    double lng = 0;
};
LANTERN_JSON(MapCoord, lat, lng)

/// A group of markers sharing one icon.
struct MapMarkers {
    QString icon;
    std::vector<MapCoord> coords;
};
LANTERN_JSON(MapMarkers, icon, coords)

/// One marker layer of the map; `consumeKey` prefixes the per-marker state keys.
struct MapMarkerType {
    QString markerName;
    QString icon;
    std::vector<MapMarkers> markers;
    QString consumeKey;
};
LANTERN_JSON(MapMarkerType, markerName, icon, markers, consumeKey)

/// A PvP weapon at one rarity.
struct PvPWeapon {
    QString name;
    QString rarity;
    double damage = 0;
    double fireRate = 0;
    qint32 magSize = 0;
    qint32 range = 0;
    double reload = 0;
    double impact = 0;
    double headshotDamage = 0;
    qint32 envDamage = 0;
    double spreadBase = 0;
    double recoilHorizontal = 0;
    double recoilVertical = 0;
    QString img;
    bool vaulted = false;
    bool operator==(const PvPWeapon&) const = default;
};
LANTERN_JSON(PvPWeapon, name, rarity, damage, fireRate, magSize, range, reload, impact, headshotDamage, envDamage,
    spreadBase, recoilHorizontal, recoilVertical, img, vaulted)

/// A PvP weapon family with one weapon per rarity.
struct PvPWeaponType {
    QString name;
    std::vector<PvPWeapon> weapons;
};
LANTERN_JSON(PvPWeaponType, name, weapons)

/// A PvP item of the arsenal.
struct PvPItem {
    QString name;
    QString rarity;
    QString img;
    QString description;
    bool vaulted = false;
    bool operator==(const PvPItem&) const = default;
};
LANTERN_JSON(PvPItem, name, rarity, img, description, vaulted)

} // namespace lantern
