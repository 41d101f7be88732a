#pragma once

#include "pvp/map/Records.h"

#include <QPointF>
#include <QString>

namespace lantern {

class PrefStore;

/// One marker on the map: where it sits, its icon, and for a layer of things that can be taken
/// (chests, caches) whether this one has been taken, which is stored per marker under the
/// layer's key prefix and the marker's coordinates. A plain value, so that thousands of markers
/// cost no more than their fields.
class MapChestPrefabScript {
public:
    /// The map content's side in map units; coordinates run from 0 to this each way.
    static constexpr double kMapSize = 2048;
    static constexpr double kHalf = kMapSize / 2;
    /// Opacity of a marker (and a filter row) that is on, and of one that is off or taken.
    static constexpr double kActiveOpacity = 1.0;
    static constexpr double kInactiveOpacity = 0.5;

    /// `iconSource` is the group's icon as a picture source, empty for the marker's own picture.
    void init(const MapMarkers& group, const MapMarkerType& layer, const MapCoord& coord, int layerIndex,
        QString iconSource, const PrefStore& prefs);
    /// A tap: flips the taken state of a marker that can be taken. False when the marker ignores
    /// taps.
    bool clicked(PrefStore& prefs);
    /// Reads the stored taken state again.
    void updateImageState(const PrefStore& prefs);

    /// True when the layer's markers can be taken: its key prefix has more than two characters.
    [[nodiscard]] static bool isConsumeable(const MapMarkerType& layer);
    /// The key of a marker's taken state: the prefix, then lat "." lng, each in its shortest form
    /// (512 rather than 512.0, 638.25 as it is).
    [[nodiscard]] static QString GetConsumeKey(const MapMarkerType& layer, const MapCoord& coord);
    /// Position in the map content, origin at its centre, y up: (lat − 1024, lng − 1024).
    [[nodiscard]] static QPointF localPosition(const MapCoord& coord);
    /// Position in a view of the picture, origin at its top-left corner, y down.
    [[nodiscard]] static QPointF viewPosition(const MapCoord& coord);

    [[nodiscard]] const MapCoord& coord() const { return m_coord; }
    [[nodiscard]] int layerIndex() const { return m_layer; }
    [[nodiscard]] const QString& icon() const { return m_icon; }
    [[nodiscard]] bool consumable() const { return m_consumable; }
    [[nodiscard]] const QString& consumeKey() const { return m_consumeKey; }
    /// Not taken (or a marker that cannot be taken): shown fully opaque.
    [[nodiscard]] bool active() const { return m_active; }
    [[nodiscard]] double opacity() const { return m_active ? kActiveOpacity : kInactiveOpacity; }
    [[nodiscard]] bool shown() const { return m_shown; }
    void setShown(bool shown) { m_shown = shown; }

private:
    MapCoord m_coord;
    int m_layer = 0;
    QString m_icon;
    QString m_consumeKey;
    bool m_consumable = false;
    bool m_active = true;
    bool m_shown = false;
};

} // namespace lantern
