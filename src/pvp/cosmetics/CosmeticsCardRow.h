#pragma once

#include <QList>
#include <QObject>

namespace lantern {

class PvPSalePrefabScript;

/// One row of cosmetic cards, at most three side by side: a row view of the catalogue's
/// recycling list, or a row of the upcoming list or of a shop section.
class CosmeticsCardRow : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> cards READ cards NOTIFY cardsChanged)
public:
    static constexpr int kCardsPerRow = 3;
    static constexpr double kWidth = 1010;
    static constexpr double kHeight = 430;

    using QObject::QObject;

    /// Places a card at the end of a list of rows: in the last row while it has room, else in a
    /// new row owned by `owner`. True when a row was started.
    static bool appendCard(QList<QObject*>& rows, PvPSalePrefabScript* card, QObject* owner);

    /// Takes the card (as its Qt child) into the row; false when the row is full.
    bool addCard(PvPSalePrefabScript* card);
    [[nodiscard]] bool isFull() const { return m_cards.size() >= kCardsPerRow; }
    [[nodiscard]] int count() const { return int(m_cards.size()); }
    [[nodiscard]] PvPSalePrefabScript* card(int i) const;
    [[nodiscard]] QList<QObject*> cards() const { return m_cards; }

Q_SIGNALS:
    void cardsChanged();

private:
    QList<QObject*> m_cards;
};

} // namespace lantern
