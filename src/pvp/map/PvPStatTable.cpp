/*
 * Holds the comparison rows and serves them to the view by role. Rows are replaced as a whole
 * through setRows, which picks between an in-place refresh and a full reset by comparing row
 * counts.
 */
#include "pvp/map/PvPStatTable.h"

namespace lantern {

void PvPStatTable::setRows(std::vector<PvPStatRow> rows)
{
    // With an unchanged count the row indexes stay valid, so the view can keep its delegates and
    // only reread their values.
    if (rows.size() == m_rows.size()) {
        m_rows = std::move(rows);
        // An empty table has no first or last index to report; the last row would come out as -1.
        if (!m_rows.empty()) {
            // Without a role list, dataChanged covers all roles.
            Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
        }
        return;
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QString PvPStatTable::verdictText(int verdict)
{
    if (verdict > 0) {
        return QStringLiteral("better");
    }
    if (verdict < 0) {
        return QStringLiteral("worse");
    }
    return QStringLiteral("equal");
}

int PvPStatTable::rowCount(const QModelIndex& parent) const
{
    // The list is flat: only the invalid root index has rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PvPStatTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size())) {
        return {};
    }
    const PvPStatRow& row = m_rows[size_t(index.row())];
    switch (role) {
    case TitleRole:
        return row.title;
    case Value1Role:
        return row.value1;
    case Value2Role:
        return row.value2;
    case DifferenceRole:
        return row.difference;
    case VerdictRole:
        return row.verdict;
    case VerdictTextRole:
        return verdictText(row.verdict);
    case Bar1Role:
        return row.bar1;
    case Bar2Role:
        return row.bar2;
    case LowerIsBetterRole:
        return row.lowerIsBetter;
    default:
        return {};
    }
}

QHash<int, QByteArray> PvPStatTable::roleNames() const
{
    return {
        { TitleRole, "title" },
        { Value1Role, "value1" },
        { Value2Role, "value2" },
        { DifferenceRole, "difference" },
        { VerdictRole, "verdict" },
        { VerdictTextRole, "verdictText" },
        { Bar1Role, "bar1" },
        { Bar2Role, "bar2" },
        { LowerIsBetterRole, "lowerIsBetter" },
    };
}

} // namespace lantern
