#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

/// One statistic row: its title and one value (a stats block) or two players' values side by
/// side (a comparison card). `value1`/`value2` may carry the inline mark of the better player;
/// the plain texts, the signed difference and the bar lengths let a view show the same without
/// relying on colour.
struct StatRow {
    QString title;
    QString value1;
    QString value2;
    QString plain1;
    QString plain2;
    /// 0 when neither player is marked better, else 1 or 2.
    int better = 0;
    /// The better player's mark without tags, such as "+50%"; empty when none.
    QString betterBy;
    /// Player 1's value minus player 2's, signed ("+10", "-2.5", "0"); empty when either value
    /// is not a number.
    QString difference;
    /// Each value as a share of the larger one, 0 to 1, for a bar.
    double bar1 = 0;
    double bar2 = 0;
};

/// The rows of a stats block or a comparison card.
class StatRowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A stats block or a comparison card holds its rows")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        Value1Role,
        Value2Role,
        Plain1Role,
        Plain2Role,
        BetterRole,
        BetterByRole,
        DifferenceRole,
        Bar1Role,
        Bar2Role,
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void setRows(std::vector<StatRow> rows);
    [[nodiscard]] const std::vector<StatRow>& rows() const { return m_rows; }
    [[nodiscard]] int count() const { return int(m_rows.size()); }

Q_SIGNALS:
    void countChanged();

private:
    std::vector<StatRow> m_rows;
};

} // namespace lantern
