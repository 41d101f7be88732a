/*
 * Serves the topic rows to a QML view and keeps it in step with them. `setRows` swaps the whole
 * list inside a model reset and listens to each new row, so that a flipped switch becomes a
 * `dataChanged` for that row alone.
 */
#include "services/notifications/TopicListModel.h"

#include "services/notifications/TopicPrefabScript.h"

namespace lantern {

TopicListModel::TopicListModel(double rowHeight, QObject* parent)
    : QAbstractListModel(parent)
    , m_rowHeight(rowHeight)
{
}

TopicListModel::~TopicListModel() = default;

void TopicListModel::setRows(std::vector<std::unique_ptr<TopicPrefabScript>> rows)
{
    // The old rows are destroyed by the move below, so the reset must already have begun. Their
    // connections go with them, which keeps each captured `i` valid: positions change only by
    // replacing the whole list.
    beginResetModel();
    m_rows = std::move(rows);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        connect(m_rows[i].get(), &TopicPrefabScript::onChanged, this, [this, i] {
            const QModelIndex changed = index(int(i));
            Q_EMIT dataChanged(changed, changed, { OnRole });
        });
    }
    endResetModel();
    Q_EMIT countChanged();
}

TopicPrefabScript* TopicListModel::at(int row) const
{
    return row >= 0 && row < count() ? m_rows[size_t(row)].get() : nullptr;
}

int TopicListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant TopicListModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, for which `at` gives null, and so an empty value.
    const TopicPrefabScript* row = at(index.row());
    if (!row) {
        return {};
    }
    switch (role) {
    case PrefabRole:
        return QVariant::fromValue(static_cast<QObject*>(const_cast<TopicPrefabScript*>(row)));
    case TopicRole:
        return row->topic();
    case TitleRole:
    case Qt::DisplayRole:
        return row->title();
    case IconRole:
        return row->icon();
    case OnRole:
        return row->isOn();
    default:
        return {};
    }
}

QHash<int, QByteArray> TopicListModel::roleNames() const
{
    return { { PrefabRole, "prefab" }, { TopicRole, "topic" }, { TitleRole, "title" }, { IconRole, "icon" },
        { OnRole, "on" } };
}

} // namespace lantern
