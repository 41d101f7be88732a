/*
 * Builds the filter rows and keeps the shown or hidden choice behind each of them. The choice
 * lives in the preference store as 1 or 0: Show reads it, and SwitchSetting writes the opposite
 * and passes the result to the map.
 */
#include "pvp/map/MapFilterScript.h"

#include "platform/PrefStore.h"
#include "pvp/map/MapChestScript.h"
#include "pvp/map/MapMarkerFilterSettings.h"

namespace lantern {

MapFilterScript::MapFilterScript(PrefStore& prefs, PvPArt& art, MapChestScript* map, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_art(art)
    , m_map(map)
    , m_gridRow(new MapMarkerFilterSettings(true, this))
{
    m_content.layout = kLayout;
}

MapMarkerFilterSettings* MapFilterScript::gridRowObject() const
{
    return m_gridRow;
}

QString MapFilterScript::showKey(const QString& markerName)
{
    return QLatin1String(kShowKeyPrefix) + markerName;
}

bool MapFilterScript::Show(const QString& markerName) const
{
    const int fallback = markerName == QLatin1String(MapMarkerFilterSettings::kGridName) ? 0 : 1;
    return m_prefs.getInt(showKey(markerName), fallback) == 1;
}

void MapFilterScript::SwitchSetting(const QString& markerName)
{
    const bool show = !Show(markerName);
    m_prefs.setInt(showKey(markerName), show ? 1 : 0);
    // The guarded pointer reads null when no map was given or it has been destroyed; the choice is
    // stored either way.
    if (m_map) {
        m_map->SettingUpdated(markerName, show);
    }
}

void MapFilterScript::load(const std::vector<MapMarkerType>& layers)
{
    for (QObject* row : std::as_const(m_rows)) {
        // Deletion waits for the event loop, so the old rows outlive the rowsChanged signal that
        // tells the view to drop them.
        row->deleteLater();
    }
    m_rows.clear();
    for (const MapMarkerType& layer : layers) {
        auto* row = new MapMarkerFilterSettings(false, this);
        row->init(layer, this, m_art);
        m_rows.append(row);
    }
    m_gridRow->UpdateUIState(this);
    // The layer rows and the grid row below them.
    m_content.children.assign(size_t(m_rows.size()) + 1, ChildView { kRowHeight, true });
    SizeHelper::AdjustHeight(m_content);
    Q_EMIT rowsChanged();
}

} // namespace lantern
