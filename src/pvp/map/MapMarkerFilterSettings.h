#pragma once

#include "pvp/map/Records.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class MapFilterScript;
class PvPArt;

/// One row of the map's filter list: a marker layer (or the grid) with its icon, shown fully
/// opaque and checked while the layer is shown; a tap shows or hides the layer.
class MapMarkerFilterSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(double opacity READ opacity NOTIFY changed)
    Q_PROPERTY(bool isGrid READ isGrid CONSTANT)
public:
    static constexpr const char* kGridName = "Grid";
    static constexpr const char* kTrackHint = " (Tap items on map to track state)";

    /// A row without a layer is the grid row, whose title and icon belong to the layout.
    explicit MapMarkerFilterSettings(bool isGrid, QObject* parent = nullptr);

    void init(const MapMarkerType& layer, MapFilterScript* filter, PvPArt& art);
    /// Shows or hides the row's layer.
    Q_INVOKABLE void Clicked();
    /// Takes the state of the row's layer from `filter` (remembered when given).
    void UpdateUIState(MapFilterScript* filter = nullptr);

    /// The setting name: the layer's name, or "Grid".
    [[nodiscard]] QString name() const;
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString icon() const { return m_icon; }
    [[nodiscard]] bool active() const { return m_active; }
    [[nodiscard]] double opacity() const;
    [[nodiscard]] bool isGrid() const { return m_isGrid; }

Q_SIGNALS:
    void changed();

private:
    bool m_isGrid;
    QPointer<MapFilterScript> m_filter;
    QString m_layerName;
    QString m_title;
    QString m_icon;
    bool m_active = false;
};

} // namespace lantern
