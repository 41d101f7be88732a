#pragma once

#include "app/widgets/VectorListModel.h"

#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

namespace lantern {

/// One row of a filter panel: a caption that starts a group (no key), or a toggle with its
/// preference key and its change handler.
struct FilterToggleRow {
    QString label;
    QString key; // empty on a caption row
    std::function<void(bool)> handler;
    bool checked = true;
};

/// The toggle widgets of one mission filter panel, with a caption row before each group. A tap
/// on a toggle runs that toggle's change handler, which stores the new state and reports it back
/// here, so the widget and the stored value change together.
class FilterToggleModel : public VectorListModel<FilterToggleRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A filter holds its toggles")
public:
    enum Role { LabelRole = kFirstRole, KeyRole, CheckedRole, IsCaptionRole };

    explicit FilterToggleModel(QObject* parent = nullptr);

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

    /// A view that sets a toggle's "checked" switches it (as `toggle` does); the stored state
    /// then comes back through `setChecked`.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
};

} // namespace lantern
