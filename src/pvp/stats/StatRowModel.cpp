/*
 * Serves a vector of finished statistic rows to QML as a flat, read-only list. A view learns the
 * role names from roleNames() and then asks data() for one field of one row at a time. New content
 * arrives through setRows() as a whole list, never row by row, so views rebuild on each call.
 */
#include "pvp/stats/StatRowModel.h"

namespace lantern {

int StatRowModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant StatRowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= int(m_rows.size())) {
        return {};
    }
    const StatRow& row = m_rows[size_t(index.row())];
    switch (role) {
    case TitleRole:
        return row.title;
    case Value1Role:
        return row.value1;
    case Value2Role:
        return row.value2;
    case Plain1Role:
        return row.plain1;
    case Plain2Role:
        return row.plain2;
    case BetterRole:
        return row.better;
    case BetterByRole:
        return row.betterBy;
    case DifferenceRole:
        return row.difference;
    case Bar1Role:
        return row.bar1;
    case Bar2Role:
        return row.bar2;
    default:
        return {};
    }
}

QHash<int, QByteArray> StatRowModel::roleNames() const
{
    return {
        { TitleRole, "title" },
        { Value1Role, "value1" },
        { Value2Role, "value2" },
        { Plain1Role, "plain1" },
        { Plain2Role, "plain2" },
        { BetterRole, "better" },
        { BetterByRole, "betterBy" },
        { DifferenceRole, "difference" },
        { Bar1Role, "bar1" },
        { Bar2Role, "bar2" },
    };
}

void StatRowModel::setRows(std::vector<StatRow> rows)
{
    // Compared before the move, because afterwards the old size is gone.
    const bool countChanges = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (countChanges) {
        Q_EMIT countChanged();
    }
}

} // namespace lantern
