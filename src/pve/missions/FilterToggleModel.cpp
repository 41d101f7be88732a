/*
 * Keeps the rows of a toggle panel and routes each switch through the row's handler. A switch from
 * the view, by toggle or setData, does not write checked itself: the handler runs, and the new
 * state appears when setChecked or syncAll is called. Rows are appended in panel order, and
 * captions are added with an empty key and no handler.
 */
#include "pve/missions/FilterToggleModel.h"

namespace lantern {
namespace {

    // In the order of the Role enum.
    const std::vector<VectorListModel<FilterToggleRow>::Role>& roles()
    {
        static const std::vector<VectorListModel<FilterToggleRow>::Role> table = {
            { "label", [](const FilterToggleRow& r) -> QVariant { return r.label; } },
            { "key", [](const FilterToggleRow& r) -> QVariant { return r.key; } },
            { "checked", [](const FilterToggleRow& r) -> QVariant { return r.checked; } },
            { "isCaption", [](const FilterToggleRow& r) -> QVariant { return r.key.isEmpty(); } },
        };
        return table;
    }

} // namespace

FilterToggleModel::FilterToggleModel(QObject* parent)
    : VectorListModel<FilterToggleRow>(roles(), parent)
{
}

void FilterToggleModel::addCaption(const QString& caption)
{
    append(FilterToggleRow { caption, {}, {}, false });
}

void FilterToggleModel::addToggle(const QString& label, const QString& key, std::function<void(bool)> handler)
{
    // A toggle starts as checked; syncAll or setChecked brings in the actual state.
    append(FilterToggleRow { label, key, std::move(handler), true });
}

void FilterToggleModel::toggle(int row, bool on)
{
    // Captions have no handler, so a tap on one is ignored like a row out of range.
    if (row < 0 || row >= size() || !rows()[size_t(row)].handler) {
        return;
    }
    rows()[size_t(row)].handler(on);
}

bool FilterToggleModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only the checked role can be written. A result of true means the handler ran, not that
    // checked has changed.
    if (role != CheckedRole || roleIndexOf(index, role) < 0 || !rows()[size_t(index.row())].handler) {
        return false;
    }
    toggle(index.row(), value.toBool());
    return true;
}

Qt::ItemFlags FilterToggleModel::flags(const QModelIndex& index) const
{
    return VectorListModel<FilterToggleRow>::flags(index) | Qt::ItemIsEditable;
}

void FilterToggleModel::setChecked(const QString& key, bool on)
{
    for (qsizetype i = 0; i < size(); ++i) {
        // The scan does not stop at the first match, so rows sharing a key stay equal, and a row
        // already in that state gets no update.
        if (rows()[size_t(i)].key == key && rows()[size_t(i)].checked != on) {
            update(i, [on](FilterToggleRow& row) { row.checked = on; }, { CheckedRole });
        }
    }
}

void FilterToggleModel::syncAll(const std::function<bool(const QString&)>& isOn)
{
    for (qsizetype i = 0; i < size(); ++i) {
        const QString key = rows()[size_t(i)].key;
        // Captions are skipped, so isOn is not asked about an empty key.
        if (!key.isEmpty()) {
            setChecked(key, isOn(key));
        }
    }
}

bool FilterToggleModel::isChecked(const QString& key) const
{
    for (const FilterToggleRow& row : rows()) {
        if (row.key == key) {
            return row.checked;
        }
    }
    // An unknown key reads as off.
    return false;
}

QStringList FilterToggleModel::keys() const
{
    QStringList out;
    for (const FilterToggleRow& row : rows()) {
        if (!row.key.isEmpty()) {
            out << row.key;
        }
    }
    return out;
}

} // namespace lantern
