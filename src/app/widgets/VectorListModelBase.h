#pragma once

#include <QAbstractListModel>
#include <QByteArrayList>
#include <QtQml/qqmlregistration.h>

namespace lantern {

/// What every list model of rows in a vector shares: the row count, the role names and a row's
/// value for a role, answered from two questions the row type's model answers. Roles are numbered
/// from `kFirstRole` in the order of their names. `VectorListModel<Row>` is the form to derive from.
class VectorListModelBase : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    static constexpr int kFirstRole = Qt::UserRole + 1;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const final;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const final;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const final;

protected:
    VectorListModelBase(QByteArrayList roleNames, QObject* parent);

    /// The number of rows.
    [[nodiscard]] virtual qsizetype rowsSize() const = 0;
    /// The value of the role at `roleIndex` (0-based, in the order of the names) of a row that
    /// exists.
    [[nodiscard]] virtual QVariant roleValue(qsizetype row, qsizetype roleIndex) const = 0;
    /// The role index of a model index's row, or -1 when the index or the role is not ours.
    [[nodiscard]] qsizetype roleIndexOf(const QModelIndex& index, int role) const;

private:
    QByteArrayList m_roleNames;
};

} // namespace lantern
