#pragma once

#include "app/widgets/VectorListModelBase.h"

#include <utility>
#include <vector>

namespace lantern {

/// A list model over a vector of plain rows. A model names its roles once, each with how a row
/// shows it, and derives from `VectorListModel<Row>`; views then see the roles by name, and the
/// model changes its rows only through the calls below, which tell the views what changed.
template <class Row> class VectorListModel : public VectorListModelBase {
public:
    /// One role: its name in QML and how a row shows it.
    struct Role {
        const char* name;
        QVariant (*value)(const Row& row);
    };

    /// Replaces every row at once.
    void setRows(std::vector<Row> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    /// Adds a row at the end.
    void append(Row row)
    {
        const int at = int(m_rows.size());
        beginInsertRows({}, at, at);
        m_rows.push_back(std::move(row));
        endInsertRows();
    }
    /// Changes the row at `at` in place and tells the views that `roles` changed (all when empty).
    template <class Change> void update(qsizetype at, Change change, const QList<int>& roles = {})
    {
        change(m_rows[size_t(at)]);
        const QModelIndex cell = index(int(at));
        Q_EMIT dataChanged(cell, cell, roles);
    }

    [[nodiscard]] const std::vector<Row>& rows() const { return m_rows; }
    [[nodiscard]] qsizetype size() const { return qsizetype(m_rows.size()); }

protected:
    explicit VectorListModel(const std::vector<Role>& roles, QObject* parent = nullptr)
        : VectorListModelBase(namesOf(roles), parent)
        , m_roles(roles)
    {
    }

    [[nodiscard]] qsizetype rowsSize() const final { return qsizetype(m_rows.size()); }
    [[nodiscard]] QVariant roleValue(qsizetype row, qsizetype roleIndex) const final
    {
        return m_roles[size_t(roleIndex)].value(m_rows[size_t(row)]);
    }

private:
    static QByteArrayList namesOf(const std::vector<Role>& roles)
    {
        QByteArrayList names;
        for (const Role& role : roles) {
            names << QByteArray(role.name);
        }
        return names;
    }

    std::vector<Role> m_roles;
    std::vector<Row> m_rows;
};

} // namespace lantern
