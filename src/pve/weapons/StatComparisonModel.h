#pragma once

#include "pve/weapons/WeaponStatRow.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

/// The stat rows of a weapon comparison as the view lists them.
class StatComparisonModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        LabelRole = Qt::UserRole + 1,
        LeftRole,
        RightRole,
        DifferenceRole,
        DifferenceColorRole,
        VerdictRole,
        LeftBarRole,
        RightBarRole,
        LeftWinsRole,
        RightWinsRole,
    };

    using QAbstractListModel::QAbstractListModel;

    /// Replaces the rows; rows of the same count are updated in place so the view keeps its
    /// delegates.
    void setRows(std::vector<WeaponStatRow> rows);

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] const std::vector<WeaponStatRow>& rows() const { return m_rows; }
    /// The row with this label; none when there is no such row.
    [[nodiscard]] const WeaponStatRow* row(const QString& label) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    std::vector<WeaponStatRow> m_rows;
};

} // namespace lantern
