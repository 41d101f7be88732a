#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

/// One statistic of the weapon comparison: both values and their difference as printed, whether
/// weapon 2 is better, worse or equal on it, and each value as a bar (a share of the larger).
struct PvPStatRow {
    QString title;
    QString value1;
    QString value2;
    QString difference;
    /// 1: weapon 2 is better, -1: worse, 0: equal.
    int verdict = 0;
    double bar1 = 0;
    double bar2 = 0;
    bool lowerIsBetter = false;
    bool operator==(const PvPStatRow&) const = default;
};

/// The comparison's statistic rows for the view.
class PvPStatTable : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        Value1Role,
        Value2Role,
        DifferenceRole,
        VerdictRole,
        VerdictTextRole,
        Bar1Role,
        Bar2Role,
        LowerIsBetterRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<PvPStatRow> rows);
    [[nodiscard]] const std::vector<PvPStatRow>& rows() const { return m_rows; }
    /// "better", "worse" or "equal": the verdict in words, for screen readers and the label.
    [[nodiscard]] static QString verdictText(int verdict);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<PvPStatRow> m_rows;
};

} // namespace lantern
