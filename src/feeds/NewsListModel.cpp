/*
 * Owns the news rows, serves them to a view by role and keeps the total height of the list.
 * `append` neither updates that height nor emits `countChanged`, so a caller that adds rows must
 * finish with `measure`. `clear` measures by itself.
 */
#include "feeds/NewsListModel.h"

#include "app/widgets/SizeHelper.h"

namespace lantern {
namespace {
    const VerticalLayout kListLayout { 10, 10, 10 };
}

NewsListModel::~NewsListModel() = default;

void NewsListModel::append(std::unique_ptr<NewsPrefabScript> row)
{
    // First and last are both the old count, which announces one row at the end: with 3 rows
    // present, the new one gets index 3.
    beginInsertRows({}, count(), count());
    m_rows.push_back(std::move(row));
    endInsertRows();
}

void NewsListModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
    measure();
}

void NewsListModel::measure()
{
    ContentBox content { kListLayout, {}, 0, 0 };
    content.children.reserve(m_rows.size());
    for (const auto& row : m_rows) {
        content.children.push_back(ChildView { row->rowHeight(), true });
    }
    m_contentHeight = SizeHelper::AdjustHeight(content);
    Q_EMIT countChanged();
}

NewsPrefabScript* NewsListModel::at(int row) const
{
    // The range check also covers the row -1 of an invalid index, for which `data` then returns an
    // empty value.
    return row >= 0 && row < count() ? m_rows[size_t(row)].get() : nullptr;
}

int NewsListModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children, so a valid parent yields 0.
    return parent.isValid() ? 0 : count();
}

QVariant NewsListModel::data(const QModelIndex& index, int role) const
{
    const NewsPrefabScript* row = at(index.row());
    if (!row) {
        return {};
    }
    switch (role) {
    case PrefabRole:
        return QVariant::fromValue(static_cast<QObject*>(const_cast<NewsPrefabScript*>(row)));
    case TitleRole:
    case Qt::DisplayRole:
        return row->title();
    case MessageRole:
        return row->message();
    case PostedRole:
        return row->posted();
    case HasMessageRole:
        return row->hasMessage();
    case RowHeightRole:
        return row->rowHeight();
    default:
        return {};
    }
}

QHash<int, QByteArray> NewsListModel::roleNames() const
{
    return { { PrefabRole, "prefab" }, { TitleRole, "title" }, { MessageRole, "message" }, { PostedRole, "posted" },
        { HasMessageRole, "hasMessage" }, { RowHeightRole, "rowHeight" } };
}

} // namespace lantern
