#pragma once

#include "pvp/map/MapChestPrefabScript.h"

#include <QAbstractListModel>
#include <QHash>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

class PrefStore;

/// The markers of every layer and, as the view's model, only those of the layers now shown, in
/// layer order. Showing or hiding a layer inserts or removes its markers as one block, so the
/// view never creates an item for a marker it does not show and never re-reads the others.
class MapMarkerModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role {
        XRole = Qt::UserRole + 1,
        YRole,
        IconRole,
        OpacityRole,
        ActiveRole,
        TappableRole,
        LayerRole,
        KeyRole,
        /// What a screen reader says: the layer, the grid cell and, for a takeable marker, its state.
        DescriptionRole,
        /// How large a marker is drawn, so it keeps about its size on screen as the map zooms.
        ScaleRole,
        /// The model itself, so that a delegate can hand a tap back.
        ModelRole,
    };

    explicit MapMarkerModel(PrefStore& prefs, QObject* parent = nullptr);

    /// Empties the model and forgets every marker.
    void clear();
    /// Starts a new layer; the markers added next belong to it. Returns the layer's index.
    int addLayer(const QString& name);
    /// Adds one hidden marker to the last layer.
    void addMarker(const MapMarkers& group, const MapMarkerType& layer, const MapCoord& coord, QString iconSource);
    /// Shows or hides a layer's markers; nothing happens when its first marker is already in that
    /// state (or it has none).
    void setLayerShown(const QString& name, bool show);
    [[nodiscard]] bool isLayerShown(const QString& name) const;

    /// The zoom's label scale, applied to every marker.
    void setMarkerScale(double scale);
    [[nodiscard]] double markerScale() const { return m_scale; }
    /// A tap on the shown marker at `row`: a marker that can be taken flips its stored state.
    Q_INVOKABLE void tap(int row);

    /// Every marker, shown or not, in load order.
    [[nodiscard]] const std::vector<MapChestPrefabScript>& markers() const { return m_markers; }
    /// The marker indices of a layer, by its name.
    [[nodiscard]] std::vector<int> layerMarkers(const QString& name) const;
    /// The marker shown at a row of the model.
    [[nodiscard]] const MapChestPrefabScript& shownMarker(int row) const
    {
        return m_markers[size_t(m_rows[size_t(row)])];
    }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    /// The grid cell ("C4") of a position from the picture's top-left corner.
    [[nodiscard]] static QString cellName(QPointF position);

Q_SIGNALS:
    void countChanged();

private:
    struct Layer {
        QString name;
        int first = 0; // index of its first marker
        int count = 0;
    };
    /// The model row where a layer's block starts (or would start when shown).
    [[nodiscard]] int rowOf(int layerIndex) const;

    PrefStore& m_prefs;
    std::vector<MapChestPrefabScript> m_markers;
    std::vector<Layer> m_layers;
    QHash<QString, int> m_layerByName;
    /// Marker indices of the rows of the model.
    std::vector<int> m_rows;
    double m_scale = 1;
};

} // namespace lantern
