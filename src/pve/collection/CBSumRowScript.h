#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <functional>

namespace lantern {

/// One row of the collection-book summary: a kind of item, its icon, five rarity cells and the
/// sum, each "booked/total" and complete (drawn green, with a tick) when nothing is missing.
/// Hero, trap and weapon rows keep the missing items of each cell for the drill-down lists.
class CBSumRowScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to the collection-book summary")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(QStringList cellTexts READ cellTexts NOTIFY changed)
    Q_PROPERTY(QList<bool> cellsComplete READ cellsComplete NOTIFY changed)
    Q_PROPERTY(QStringList columnNames READ columnNames CONSTANT)
    Q_PROPERTY(bool calculated READ calculated NOTIFY changed)
public:
    static constexpr int kColumns = 5;
    static constexpr int kSum = 5;

    /// Which rarities the five columns are: Common to Legendary, or Uncommon to Mythic.
    enum class Columns { CommonFirst, UncommonFirst };
    /// How a cell tap is answered (column 0-4, or kSum).
    using DrillDown = std::function<void(int column)>;

    CBSumRowScript(QString title, Columns columns, bool dashForEmptyLow, QObject* parent = nullptr);

    /// Empties every cell before a new count.
    void reset();
    /// Counts one item in `column`; `missingId` is appended to the cell's missing list when the
    /// item is missing and the row keeps lists.
    void count(int column, bool missing, const QString& missingId = {});
    /// Ends a count: the texts are made and the row can be opened.
    void finish(const QString& icon);
    void setDrillDown(DrillDown drill) { m_drill = std::move(drill); }

    /// The rarity number of column `column`.
    Q_INVOKABLE [[nodiscard]] int rarityOf(int column) const
    {
        return column + (m_columns == Columns::UncommonFirst ? 1 : 0);
    }
    [[nodiscard]] int total(int column) const { return m_total[size_t(column)]; }
    [[nodiscard]] int missing(int column) const { return m_missing[size_t(column)]; }
    [[nodiscard]] const QStringList& missingIds(int column) const { return m_missingIds[size_t(column)]; }
    /// The missing lists of `order`'s columns joined, each id once (first occurrence).
    [[nodiscard]] QStringList joinedMissing(std::initializer_list<int> order) const;

    Q_INVOKABLE void viewCell(int column);
    Q_INVOKABLE void viewSum() { viewCell(kSum); }

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString icon() const { return m_icon; }
    [[nodiscard]] QStringList cellTexts() const { return m_texts; }
    [[nodiscard]] QList<bool> cellsComplete() const { return m_complete; }
    [[nodiscard]] QStringList columnNames() const;
    [[nodiscard]] bool calculated() const { return m_calculated; }

Q_SIGNALS:
    void changed();

private:
    QString m_title;
    Columns m_columns;
    bool m_dashForEmptyLow; // weapons: Common and Uncommon read "-" when nothing exists
    QString m_icon;
    std::array<int, kColumns> m_total {};
    std::array<int, kColumns> m_missing {};
    std::array<QStringList, kColumns> m_missingIds;
    QStringList m_texts;
    QList<bool> m_complete;
    bool m_calculated = false;
    DrillDown m_drill;
};

} // namespace lantern
