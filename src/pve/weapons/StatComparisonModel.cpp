/*
 * Holds the finished comparison rows and exposes their fields to the view through roles. setRows
 * is the only way the rows change, and it decides between an in-place update and a full reset.
 * Nothing is computed here beyond turning a row's verdict into a word and two winner flags.
 */
#include "pve/weapons/StatComparisonModel.h"

namespace lantern {

void StatComparisonModel::setRows(std::vector<WeaponStatRow> rows)
{
    // An empty list takes the reset path, since index(-1) would give an invalid range for
    // dataChanged. No roles are passed, which tells the view that all of them may have changed.
    if (rows.size() == m_rows.size() && !rows.empty()) {
        m_rows = std::move(rows);
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
        return;
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    Q_EMIT countChanged();
}

const WeaponStatRow* StatComparisonModel::row(const QString& label) const
{
    for (const WeaponStatRow& r : m_rows) {
        // The first match wins. The pointer leads into m_rows and must not be kept past the next
        // setRows.
        if (r.label == label) {
            return &r;
        }
    }
    return nullptr;
}

int StatComparisonModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has no children, so a valid parent reports none.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant StatComparisonModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= int(m_rows.size())) {
        return {};
    }
    const WeaponStatRow& r = m_rows[size_t(index.row())];
    switch (role) {
    case LabelRole:
        return r.label;
    case LeftRole:
        return r.left;
    case RightRole:
        return r.right;
    case DifferenceRole:
        return r.difference;
    case DifferenceColorRole:
        return r.differenceColor;
    case VerdictRole:
        return WeaponStatRow::verdictWord(r.verdict);
    case LeftBarRole:
        return r.leftBar;
    case RightBarRole:
        return r.rightBar;
    // The verdict judges the right-hand weapon, so Worse means the left one wins. With any other
    // verdict than Better or Worse both flags are false.
    case LeftWinsRole:
        return r.verdict == WeaponStatRow::Verdict::Worse;
    case RightWinsRole:
        return r.verdict == WeaponStatRow::Verdict::Better;
    default:
        return {};
    }
}

QHash<int, QByteArray> StatComparisonModel::roleNames() const
{
    // QML delegates bind to these names, so renaming one breaks them without a compile error.
    return { { LabelRole, "label" }, { LeftRole, "leftValue" }, { RightRole, "rightValue" },
        { DifferenceRole, "difference" }, { DifferenceColorRole, "differenceColor" }, { VerdictRole, "verdict" },
        { LeftBarRole, "leftBar" }, { RightBarRole, "rightBar" }, { LeftWinsRole, "leftWins" },
        { RightWinsRole, "rightWins" } };
}

} // namespace lantern
