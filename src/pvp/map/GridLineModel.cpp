/*
 * Serves a vector of grid lines to the view as a flat, read-only list. setLines replaces the rows
 * under a model reset, whereas setLabelScale leaves them alone and announces just the scale role,
 * because one scale is shared by all rows.
 */
#include "pvp/map/GridLineModel.h"

namespace lantern {

void GridLineModel::setLines(std::vector<Line> lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void GridLineModel::setLabelScale(double scale)
{
    if (scale == m_scale) {
        return;
    }
    m_scale = scale;
    // An empty model has no valid first or last index to announce, so the scale is just stored;
    // rows set later read it through data().
    if (!m_lines.empty()) {
        Q_EMIT dataChanged(index(0), index(int(m_lines.size()) - 1), { LabelScaleRole });
    }
}

int GridLineModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant GridLineModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_lines.size())) {
        return {};
    }
    const Line& line = m_lines[size_t(index.row())];
    switch (role) {
    case LabelRole:
        return line.label;
    case LabelPosRole:
        return line.labelPos;
    case DividerPosRole:
        return line.dividerPos;
    case LabelScaleRole:
        return m_scale;
    default:
        return {};
    }
}

QHash<int, QByteArray> GridLineModel::roleNames() const
{
    return {
        { LabelRole, "label" },
        { LabelPosRole, "labelPos" },
        { DividerPosRole, "dividerPos" },
        { LabelScaleRole, "labelScale" },
    };
}

} // namespace lantern
