/*
 * Backs one row of the filter list by mirroring a setting held in the filter script: a tap
 * switches the setting there, and the row then reads the result back instead of flipping a flag of
 * its own. A layer row gets its name and filter from init(), the grid row its name from a
 * constant.
 */
#include "pvp/map/MapMarkerFilterSettings.h"

#include "pvp/map/MapChestPrefabScript.h"
#include "pvp/map/MapFilterScript.h"
#include "pvp/map/PvPArt.h"

namespace lantern {

MapMarkerFilterSettings::MapMarkerFilterSettings(bool isGrid, QObject* parent)
    : QObject(parent)
    , m_isGrid(isGrid)
{
    if (m_isGrid) {
        m_title = QString::fromLatin1(kGridName);
    }
}

void MapMarkerFilterSettings::init(const MapMarkerType& layer, MapFilterScript* filter, PvPArt& art)
{
    m_layerName = layer.markerName;
    m_icon = art.sharedIcon(layer.icon);
    m_title = layer.markerName;
    if (MapChestPrefabScript::isConsumeable(layer)) {
        m_title += QLatin1String(kTrackHint);
    }
    UpdateUIState(filter);
}

QString MapMarkerFilterSettings::name() const
{
    return m_isGrid ? QString::fromLatin1(kGridName) : m_layerName;
}

double MapMarkerFilterSettings::opacity() const
{
    return m_active ? MapChestPrefabScript::kActiveOpacity : MapChestPrefabScript::kInactiveOpacity;
}

void MapMarkerFilterSettings::Clicked()
{
    // Once the filter is destroyed the QPointer is null, and a tap leaves the last state standing.
    if (m_filter) {
        m_filter->SwitchSetting(name());
    }
    UpdateUIState();
}

void MapMarkerFilterSettings::UpdateUIState(MapFilterScript* filter)
{
    if (filter) {
        m_filter = filter;
    }
    if (m_filter) {
        m_active = m_filter->Show(name());
    }
    Q_EMIT changed();
}

} // namespace lantern
