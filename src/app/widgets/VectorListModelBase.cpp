/*
 * Answers Qt's list-model calls from rowsSize and roleValue. A request for data passes through
 * roleIndexOf first, so roleValue is asked only about a row and role that exist.
 */
#include "app/widgets/VectorListModelBase.h"

namespace lantern {

VectorListModelBase::VectorListModelBase(QByteArrayList roleNames, QObject* parent)
    : QAbstractListModel(parent)
    , m_roleNames(std::move(roleNames))
{
}

int VectorListModelBase::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : int(rowsSize());
}

qsizetype VectorListModelBase::roleIndexOf(const QModelIndex& index, int role) const
{
    // Role kFirstRole + 2 becomes index 2, the third name; Qt's built-in roles lie below
    // kFirstRole, turn negative and give -1.
    const qsizetype roleIndex = qsizetype(role) - kFirstRole;
    if (!index.isValid() || index.parent().isValid() || index.row() >= rowsSize() || roleIndex < 0
        || roleIndex >= m_roleNames.size()) {
        return -1;
    }
    return roleIndex;
}

QVariant VectorListModelBase::data(const QModelIndex& index, int role) const
{
    const qsizetype roleIndex = roleIndexOf(index, role);
    return roleIndex < 0 ? QVariant() : roleValue(index.row(), roleIndex);
}

QHash<int, QByteArray> VectorListModelBase::roleNames() const
{
    QHash<int, QByteArray> names;
    for (qsizetype i = 0; i < m_roleNames.size(); ++i) {
        names.insert(kFirstRole + int(i), m_roleNames[i]);
    }
    return names;
}

} // namespace lantern
