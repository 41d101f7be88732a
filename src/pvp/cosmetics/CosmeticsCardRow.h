#pragma once

#include "app/widgets/ObjectListProperty.h"
#include "pvp/cosmetics/PvPSalePrefabScript.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lantern {

/// One row of cosmetic cards, at most three side by side: a row view of the catalogue's
/// recycling list, or a row of the upcoming list or of a shop section.
class CosmeticsCardRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists make their rows")
    Q_PROPERTY(QQmlListProperty<lantern::PvPSalePrefabScript> cards READ cardsList NOTIFY cardsChanged)
    Q_PROPERTY(double rowWidth READ rowWidth CONSTANT)
    Q_PROPERTY(double rowHeight READ rowHeight CONSTANT)
    Q_PROPERTY(double cardWidth READ cardWidth CONSTANT)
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
    [[nodiscard]] static double rowWidth() { return kWidth; }
    [[nodiscard]] static double rowHeight() { return kHeight; }
    [[nodiscard]] static double cardWidth() { return PvPSalePrefabScript::kWidth; }

Q_SIGNALS:
    void cardsChanged();

private:
    [[nodiscard]] QQmlListProperty<PvPSalePrefabScript> cardsList()
    {
        return objectListProperty<PvPSalePrefabScript>(this, m_cards);
    }
    QList<QObject*> m_cards;
};

} // namespace lantern
