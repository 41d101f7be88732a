/*
 * Ties one map marker to a stored integer, where 1 means still there and any other value means
 * taken. init has to run first, because it builds the key that clicked writes and updateImageState
 * reads; m_active is only a copy of what the store says.
 */
#include "pvp/map/MapChestPrefabScript.h"

#include "platform/PrefStore.h"
#include "pvp/map/NumberText.h"

namespace lantern {

bool MapChestPrefabScript::isConsumeable(const MapMarkerType& layer)
{
    return layer.consumeKey.size() > 2;
}

QString MapChestPrefabScript::GetConsumeKey(const MapMarkerType& layer, const MapCoord& coord)
{
    return layer.consumeKey + shortestNumber(coord.lat) + QLatin1Char('.') + shortestNumber(coord.lng);
}

QPointF MapChestPrefabScript::localPosition(const MapCoord& coord)
{
    return { coord.lat - kHalf, coord.lng - kHalf };
}

// Only the second axis is flipped: lat 512, lng 300 gives (512, 1748).
QPointF MapChestPrefabScript::viewPosition(const MapCoord& coord)
{
    return { coord.lat, kMapSize - coord.lng };
}

void MapChestPrefabScript::init(const MapMarkers& group, const MapMarkerType& layer, const MapCoord& coord,
    int layerIndex, QString iconSource, const PrefStore& prefs)
{
    m_coord = coord;
    m_layer = layerIndex;
    m_icon = group.icon.isEmpty() ? QString() : std::move(iconSource);
    m_consumable = isConsumeable(layer);
    m_consumeKey = m_consumable ? GetConsumeKey(layer, coord) : QString();
    // A marker that cannot be taken has an empty key, so the store is not asked and this value
    // stands.
    m_active = true;
    if (m_consumable) {
        updateImageState(prefs);
    }
}

void MapChestPrefabScript::updateImageState(const PrefStore& prefs)
{
    m_active = prefs.getInt(m_consumeKey, 1) == 1;
}

bool MapChestPrefabScript::clicked(PrefStore& prefs)
{
    if (!m_consumable) {
        return false;
    }
    prefs.setInt(m_consumeKey, prefs.getInt(m_consumeKey, 1) == 1 ? 0 : 1);
    updateImageState(prefs);
    return true;
}

} // namespace lantern
