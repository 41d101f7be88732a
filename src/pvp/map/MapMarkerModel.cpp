/*
 * Keeps the markers in one flat vector in which each layer owns an unbroken range, and beside it
 * m_rows, the marker indices that the view sees as rows. Loading goes layer by layer: addLayer(),
 * then addMarker() for that layer's markers. Later setLayerShown() moves whole ranges in and out
 * of m_rows. A layer has no flag of its own; the shown() state of its first marker stands for the
 * whole block, so all markers of a layer have to change together.
 */
#include "pvp/map/MapMarkerModel.h"

#include "platform/PrefStore.h"
#include "pvp/map/MapGridScript.h"

#include <algorithm>
#include <cmath>

namespace lantern {

MapMarkerModel::MapMarkerModel(PrefStore& prefs, QObject* parent)
    : QAbstractListModel(parent)
    , m_prefs(prefs)
{
}

void MapMarkerModel::clear()
{
    beginResetModel();
    m_markers.clear();
    // Markers, layers, names and rows refer to each other by index, so they are emptied together
    // inside one reset. The marker scale survives.
    m_layers.clear();
    m_layerByName.clear();
    m_rows.clear();
    endResetModel();
    Q_EMIT countChanged();
}

int MapMarkerModel::addLayer(const QString& name)
{
    const int index = int(m_layers.size());
    // The range starts at the current end of m_markers, which holds because markers are only ever
    // appended, and only to the last layer.
    m_layers.push_back({ name, int(m_markers.size()), 0 });
    // Layers that share a name share one filter row; the first of them reports the state.
    if (!m_layerByName.contains(name)) {
        m_layerByName.insert(name, index);
    }
    return index;
}

// Needs an earlier addLayer(), since the marker goes to the last layer. No row signals are sent
// because m_rows is left alone; the markers of a layer therefore have to be added before it is
// shown.
void MapMarkerModel::addMarker(
    const MapMarkers& group, const MapMarkerType& layer, const MapCoord& coord, QString iconSource)
{
    MapChestPrefabScript marker;
    marker.init(group, layer, coord, int(m_layers.size()) - 1, std::move(iconSource), m_prefs);
    m_markers.push_back(std::move(marker));
    ++m_layers.back().count;
}

// Sums the sizes of the shown layers before this one. With layers of 3, 2 and 4 markers and the
// second one hidden, the third starts at row 3.
int MapMarkerModel::rowOf(int layerIndex) const
{
    int row = 0;
    for (int i = 0; i < layerIndex; ++i) {
        const Layer& layer = m_layers[size_t(i)];
        if (layer.count > 0 && m_markers[size_t(layer.first)].shown()) {
            row += layer.count;
        }
    }
    return row;
}

void MapMarkerModel::setLayerShown(const QString& name, bool show)
{
    for (int li = 0; li < int(m_layers.size()); ++li) {
        const Layer& layer = m_layers[size_t(li)];
        if (layer.name != name || layer.count == 0 || m_markers[size_t(layer.first)].shown() == show) {
            continue;
        }
        // Worked out anew for each layer of that name, because a block inserted or removed earlier
        // in the loop shifts the rows after it.
        const int row = rowOf(li);
        if (show) {
            // Qt expects the last row inclusive: 3 markers at row 5 are announced as 5 to 7. The
            // rows may only change between the begin and end calls.
            beginInsertRows({}, row, row + layer.count - 1);
            std::vector<int> block(size_t(layer.count));
            for (int i = 0; i < layer.count; ++i) {
                block[size_t(i)] = layer.first + i;
                m_markers[size_t(layer.first + i)].setShown(true);
            }
            m_rows.insert(m_rows.begin() + row, block.begin(), block.end());
            endInsertRows();
        } else {
            beginRemoveRows({}, row, row + layer.count - 1);
            for (int i = 0; i < layer.count; ++i) {
                m_markers[size_t(layer.first + i)].setShown(false);
            }
            m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + layer.count);
            endRemoveRows();
        }
        Q_EMIT countChanged();
    }
}

bool MapMarkerModel::isLayerShown(const QString& name) const
{
    const auto it = m_layerByName.constFind(name);
    if (it == m_layerByName.constEnd()) {
        return false;
    }
    const Layer& layer = m_layers[size_t(*it)];
    return layer.count > 0 && m_markers[size_t(layer.first)].shown();
}

std::vector<int> MapMarkerModel::layerMarkers(const QString& name) const
{
    std::vector<int> out;
    for (const Layer& layer : m_layers) {
        if (layer.name == name) {
            for (int i = 0; i < layer.count; ++i) {
                out.push_back(layer.first + i);
            }
        }
    }
    return out;
}

void MapMarkerModel::tap(int row)
{
    if (row < 0 || row >= int(m_rows.size())) {
        return;
    }
    // The view's row is not a marker index; m_rows translates it. When clicked() returns true,
    // just the roles that depend on the marker's state are announced, so position and icon are not
    // read again.
    if (m_markers[size_t(m_rows[size_t(row)])].clicked(m_prefs)) {
        const QModelIndex at = index(row);
        Q_EMIT dataChanged(at, at, { OpacityRole, ActiveRole, DescriptionRole });
    }
}

int MapMarkerModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant MapMarkerModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size())) {
        return {};
    }
    const MapChestPrefabScript& marker = m_markers[size_t(m_rows[size_t(index.row())])];
    switch (role) {
    case XRole:
        return MapChestPrefabScript::viewPosition(marker.coord()).x();
    case YRole:
        return MapChestPrefabScript::viewPosition(marker.coord()).y();
    case IconRole:
        return marker.icon();
    case OpacityRole:
        return marker.opacity();
    case ActiveRole:
        return marker.active();
    case TappableRole:
        return marker.consumable();
    case LayerRole:
        return m_layers[size_t(marker.layerIndex())].name;
    case KeyRole:
        return marker.consumeKey();
    case ScaleRole:
        return m_scale;
    case ModelRole:
        // data() is const, but a delegate calls tap() through this pointer, and tap() is not.
        return QVariant::fromValue(const_cast<MapMarkerModel*>(this));
    case DescriptionRole: {
        QString text = m_layers[size_t(marker.layerIndex())].name + QStringLiteral(" at ")
            + cellName(MapChestPrefabScript::viewPosition(marker.coord()));
        if (marker.consumable()) {
            text += marker.active() ? QStringLiteral(", not taken") : QStringLiteral(", taken");
        }
        return text;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> MapMarkerModel::roleNames() const
{
    return {
        { XRole, "markerX" },
        { YRole, "markerY" },
        { IconRole, "icon" },
        { OpacityRole, "markerOpacity" },
        { ActiveRole, "active" },
        { TappableRole, "tappable" },
        { LayerRole, "layer" },
        { KeyRole, "consumeKey" },
        { DescriptionRole, "description" },
        { ScaleRole, "markerScale" },
        { ModelRole, "markers" },
    };
}

void MapMarkerModel::setMarkerScale(double scale)
{
    if (scale == m_scale) {
        return;
    }
    m_scale = scale;
    // One scale serves all rows, so a single signal spans them all. Without rows there would be no
    // valid index to send.
    if (!m_rows.empty()) {
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), { ScaleRole });
    }
}

QString MapMarkerModel::cellName(QPointF position)
{
    // Cells are as wide as the grid's; a position past the last line belongs to the last cell.
    const auto index
        = [](double v) { return std::clamp(int(std::floor(v / MapGridScript::kCell)), 0, MapGridScript::kLines - 1); };
    return QString(QLatin1Char(MapGridScript::alfas[index(position.x())])) + QString::number(index(position.y()) + 1);
}

} // namespace lantern
