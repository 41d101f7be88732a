#pragma once

#include "app/widgets/SizeHelper.h"
#include "app/widgets/ViewRows.h"
#include "pvp/map/MapMarkerFilterSettings.h"
#include "pvp/map/Records.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

class MapChestScript;
class PrefStore;
class PvPArt;

/// The map's filter list: one row per marker layer and the grid row. Which layers show is
/// stored per layer the moment it changes; a fresh install shows every layer and hides the grid.
class MapFilterScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
    Q_PROPERTY(QVariantList rows READ rowsForView NOTIFY rowsChanged)
    Q_PROPERTY(lantern::MapMarkerFilterSettings* gridRow READ gridRowObject CONSTANT)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY rowsChanged)
public:
    static constexpr const char* kShowKeyPrefix = "MAP_SHOW_";
    static constexpr double kRowHeight = 130;
    static constexpr VerticalLayout kLayout { 20, 20, 10 };

    MapFilterScript(PrefStore& prefs, PvPArt& art, MapChestScript* map, QObject* parent = nullptr);

    /// Builds one row per layer, in data order, then refreshes the grid row and fits the height.
    void load(const std::vector<MapMarkerType>& layers);
    /// Whether a layer (or "Grid") is shown.
    [[nodiscard]] bool Show(const QString& markerName) const;
    [[nodiscard]] bool Show(const MapMarkerType& layer) const { return Show(layer.markerName); }
    /// Stores the opposite state and tells the map.
    void SwitchSetting(const QString& markerName);

    [[nodiscard]] static QString showKey(const QString& markerName);
    [[nodiscard]] QList<QObject*> rows() const { return m_rows; }
    [[nodiscard]] QVariantList rowsForView() const { return viewRows(m_rows); }
    [[nodiscard]] MapMarkerFilterSettings* gridRow() const { return m_gridRow; }
    [[nodiscard]] double contentHeight() const { return m_content.height; }

Q_SIGNALS:
    void rowsChanged();

private:
    [[nodiscard]] MapMarkerFilterSettings* gridRowObject() const;

    PrefStore& m_prefs;
    PvPArt& m_art;
    QPointer<MapChestScript> m_map;
    QList<QObject*> m_rows;
    MapMarkerFilterSettings* m_gridRow;
    ContentBox m_content;
};

} // namespace lantern
