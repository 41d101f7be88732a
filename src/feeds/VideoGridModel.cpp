/*
 * Owns the video cells in one flat list and groups them into rows that store only indices into
 * that list. A fill rebuilds both together inside a model reset, so the indices always match the
 * cells. Views read whole rows through the roles, while other code can reach a cell by its flat
 * index.
 */
#include "feeds/VideoGridModel.h"

namespace lantern {

VideoGridModel::~VideoGridModel() = default;

void VideoGridModel::setVideos(const std::vector<NewsYoutube>& videos, const VideoCellServices& services)
{
    // The old cells are destroyed within the reset, so pointers obtained earlier from cell() or
    // data() must not be kept across a fill.
    beginResetModel();
    m_cells.clear();
    m_rows.clear();
    for (const NewsYoutube& video : videos) {
        auto cell = std::make_unique<YoutubeNewsPrefabScript>(services);
        cell->init(video);
        if (m_rows.empty() || m_rows.back().size() >= size_t(kCellsPerRow)) {
            m_rows.emplace_back();
        }
        // The size before the push is the index the new cell is about to get. The third video
        // finds a full row, opens the second one and is stored there as index 2.
        m_rows.back().push_back(m_cells.size());
        m_cells.push_back(std::move(cell));
    }
    endResetModel();
    // The row count and content height depend on the new rows, so this comes after the reset has
    // ended.
    Q_EMIT countChanged();
}

void VideoGridModel::clear()
{
    // Clearing an empty grid causes no reset and no signal.
    if (m_cells.empty()) {
        return;
    }
    // Empty services are enough here, because without videos no cell is made from them.
    setVideos({}, {});
}

YoutubeNewsPrefabScript* VideoGridModel::cell(int index) const
{
    return index >= 0 && index < cellCount() ? m_cells[size_t(index)].get() : nullptr;
}

int VideoGridModel::cellsInRow(int row) const
{
    return row >= 0 && row < count() ? int(m_rows[size_t(row)].size()) : 0;
}

int VideoGridModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : count();
}

QVariant VideoGridModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= count()) {
        return {};
    }
    const auto& row = m_rows[size_t(index.row())];
    // A position past the row's end gives a null object, which is how a last row of one cell
    // reports its right side.
    const auto cellAt = [&](size_t i) -> QObject* { return i < row.size() ? m_cells[row[i]].get() : nullptr; };
    switch (role) {
    case LeftRole:
        return QVariant::fromValue(cellAt(0));
    case RightRole:
        return QVariant::fromValue(cellAt(1));
    case CellsRole: {
        QVariantList cells;
        for (size_t i = 0; i < row.size(); ++i) {
            cells << QVariant::fromValue(cellAt(i));
        }
        return cells;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> VideoGridModel::roleNames() const
{
    return { { LeftRole, "leftCell" }, { RightRole, "rightCell" }, { CellsRole, "cells" } };
}

} // namespace lantern
