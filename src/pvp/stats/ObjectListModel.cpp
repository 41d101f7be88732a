/*
 * Serves a list of object pointers to a view and replaces it only as a whole, through a model
 * reset.
 */
#include "pvp/stats/ObjectListModel.h"

namespace lantern {

int ObjectListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ObjectListModel::data(const QModelIndex& index, int role) const
{
    if (role != ItemRole || !index.isValid() || index.row() < 0 || index.row() >= m_items.size()) {
        return {};
    }
    return QVariant::fromValue(m_items.at(index.row()));
}

QHash<int, QByteArray> ObjectListModel::roleNames() const
{
    return { { ItemRole, "item" } };
}

void ObjectListModel::setItems(QList<QObject*> items)
{
    // Compared before the move, because the old size is gone afterwards.
    const bool countChanges = items.size() != m_items.size();
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
    if (countChanges) {
        Q_EMIT countChanged();
    }
}

} // namespace lantern
