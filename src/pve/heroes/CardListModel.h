#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

/// The rows of a hero panel: card objects the view binds to, each with its kind and height. A
/// fill replaces every row at once; the old cards are released newest first once the view has
/// let go of them.
class CardListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A hero panel owns its rows")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { CardRole = Qt::UserRole + 1, KindRole, HeightRole };

    struct Row {
        QObject* card = nullptr; ///< owned by the model once handed over; none for a spacer
        QString kind;
        double height = 0;
    };

    using QAbstractListModel::QAbstractListModel;
    ~CardListModel() override;

    /// Replaces every row; the model takes the cards over.
    void setRows(std::vector<Row> rows);
    void clear() { setRows({}); }

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] const std::vector<Row>& rows() const { return m_rows; }
    /// The card of row `i` as a T; none when the row holds another kind or no card.
    template <class T> [[nodiscard]] T* cardAt(int i) const
    {
        return i >= 0 && i < count() ? qobject_cast<T*>(m_rows[size_t(i)].card) : nullptr;
    }
    /// Every card that is a T, in row order.
    template <class T> [[nodiscard]] std::vector<T*> cardsOf() const
    {
        std::vector<T*> out;
        for (const Row& row : m_rows) {
            if (T* card = qobject_cast<T*>(row.card)) {
                out.push_back(card);
            }
        }
        return out;
    }
    /// The sum of the row heights.
    [[nodiscard]] double totalHeight() const { return heightOf(m_rows); }
    [[nodiscard]] static double heightOf(const std::vector<Row>& rows);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    std::vector<Row> m_rows;
};

} // namespace lantern
