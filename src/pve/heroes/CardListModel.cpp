#include "pve/heroes/CardListModel.h"

namespace lantern {

CardListModel::~CardListModel() = default;

void CardListModel::setRows(std::vector<Row> rows)
{
    for (Row& row : rows) {
        if (row.card) {
            row.card->setParent(this);
        }
    }
    const int before = count();
    beginResetModel();
    m_rows.swap(rows);
    endResetModel();
    // The view may still be tearing down delegates bound to the old cards, so they go on the
    // next turn of the loop rather than now.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it->card) {
            it->card->deleteLater();
        }
    }
    if (before != count()) {
        Q_EMIT countChanged();
    }
}

double CardListModel::heightOf(const std::vector<Row>& rows)
{
    double total = 0;
    for (const Row& row : rows) {
        total += row.height;
    }
    return total;
}

int CardListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant CardListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    const Row& row = m_rows[size_t(index.row())];
    switch (role) {
    case CardRole:
        return QVariant::fromValue(row.card);
    case KindRole:
        return row.kind;
    case HeightRole:
        return row.height;
    default:
        return {};
    }
}

QHash<int, QByteArray> CardListModel::roleNames() const
{
    return { { CardRole, "card" }, { KindRole, "kind" }, { HeightRole, "cardHeight" } };
}

} // namespace lantern
