#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lantern {

/// A list of row or card controllers for a view's repeater: one role, "item", the controller.
/// The model does not own the objects; their owner keeps them alive while they are listed.
class ObjectListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A controller holds its rows")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { ItemRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void setItems(QList<QObject*> items);
    void clear() { setItems({}); }
    [[nodiscard]] const QList<QObject*>& items() const { return m_items; }
    [[nodiscard]] int count() const { return int(m_items.size()); }
    [[nodiscard]] Q_INVOKABLE QObject* at(int row) const { return m_items.value(row); }

Q_SIGNALS:
    void countChanged();

private:
    QList<QObject*> m_items;
};

} // namespace lantern
