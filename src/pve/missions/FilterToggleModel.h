#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

namespace lantern {

/// The toggle widgets of one mission filter panel, with a caption row before each group. A tap
/// on a toggle runs that toggle's change handler, which stores the new state and reports it back
/// here, so the widget and the stored value change together.
class FilterToggleModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A filter holds its toggles")
public:
    enum Role { LabelRole = Qt::UserRole + 1, KeyRole, CheckedRole, IsCaptionRole };

    using QAbstractListModel::QAbstractListModel;

    void addCaption(const QString& caption);
    void addToggle(const QString& label, const QString& key, std::function<void(bool)> handler);

    /// The view's toggle at `row` was switched.
    Q_INVOKABLE void toggle(int row, bool on);
    /// Sets the widget of `key` without running its handler.
    void setChecked(const QString& key, bool on);
    /// Sets every widget from `isOn(key)`.
    void syncAll(const std::function<bool(const QString&)>& isOn);

    [[nodiscard]] bool isChecked(const QString& key) const;
    /// Every toggle key, in the panel's order.
    [[nodiscard]] QStringList keys() const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    /// A view that sets a toggle's "checked" switches it (as `toggle` does); the stored state
    /// then comes back through `setChecked`.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Row {
        QString label;
        QString key; // empty on a caption row
        std::function<void(bool)> handler;
        bool checked = true;
    };
    std::vector<Row> m_rows;
};

} // namespace lantern
