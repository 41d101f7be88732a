#include "pve/missions/FilterToggleModel.h"

namespace lantern {

void FilterToggleModel::addCaption(const QString& caption)
{
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
    m_rows.push_back(Row { caption, {}, {}, false });
    endInsertRows();
}

void FilterToggleModel::addToggle(const QString& label, const QString& key, std::function<void(bool)> handler)
{
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
    m_rows.push_back(Row { label, key, std::move(handler), true });
    endInsertRows();
}

void FilterToggleModel::toggle(int row, bool on)
{
    if (row < 0 || row >= int(m_rows.size()) || !m_rows[size_t(row)].handler) {
        return;
    }
    m_rows[size_t(row)].handler(on);
}

bool FilterToggleModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != CheckedRole || !index.isValid() || index.row() >= int(m_rows.size())
        || !m_rows[size_t(index.row())].handler) {
        return false;
    }
    toggle(index.row(), value.toBool());
    return true;
}

Qt::ItemFlags FilterToggleModel::flags(const QModelIndex& index) const
{
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}

void FilterToggleModel::setChecked(const QString& key, bool on)
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].key == key && m_rows[i].checked != on) {
            m_rows[i].checked = on;
            const QModelIndex at = index(int(i));
            Q_EMIT dataChanged(at, at, { CheckedRole });
        }
    }
}

void FilterToggleModel::syncAll(const std::function<bool(const QString&)>& isOn)
{
    for (const Row& row : m_rows) {
        if (!row.key.isEmpty()) {
            setChecked(row.key, isOn(row.key));
        }
    }
}

bool FilterToggleModel::isChecked(const QString& key) const
{
    for (const Row& row : m_rows) {
        if (row.key == key) {
            return row.checked;
        }
    }
    return false;
}

QStringList FilterToggleModel::keys() const
{
    QStringList out;
    for (const Row& row : m_rows) {
        if (!row.key.isEmpty()) {
            out << row.key;
        }
    }
    return out;
}

int FilterToggleModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FilterToggleModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size())) {
        return {};
    }
    const Row& row = m_rows[size_t(index.row())];
    switch (role) {
    case LabelRole:
        return row.label;
    case KeyRole:
        return row.key;
    case CheckedRole:
        return row.checked;
    case IsCaptionRole:
        return row.key.isEmpty();
    default:
        return {};
    }
}

QHash<int, QByteArray> FilterToggleModel::roleNames() const
{
    return { { LabelRole, "label" }, { KeyRole, "key" }, { CheckedRole, "checked" }, { IsCaptionRole, "isCaption" } };
}

} // namespace lantern
