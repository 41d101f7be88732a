/*
 * Fills rows with cards in order, starting a new row only when there is none or the last is full.
 */
#include "pvp/cosmetics/CosmeticsCardRow.h"

#include "pvp/cosmetics/PvPSalePrefabScript.h"

namespace lantern {

bool CosmeticsCardRow::addCard(PvPSalePrefabScript* card)
{
    if (isFull()) {
        return false;
    }
    // As its Qt parent the row now deletes the card; a refused card keeps its old parent.
    card->setParent(this);
    m_cards.append(card);
    Q_EMIT cardsChanged();
    return true;
}

bool CosmeticsCardRow::appendCard(QList<QObject*>& rows, PvPSalePrefabScript* card, QObject* owner)
{
    // The cast relies on the list holding only CosmeticsCardRow objects.
    auto* last = rows.isEmpty() ? nullptr : static_cast<CosmeticsCardRow*>(rows.last());
    const bool started = !last || last->isFull();
    if (started) {
        last = new CosmeticsCardRow(owner);
        rows.append(last);
    }
    last->addCard(card);
    return started;
}

PvPSalePrefabScript* CosmeticsCardRow::card(int i) const
{
    // An index out of range gives null.
    return static_cast<PvPSalePrefabScript*>(m_cards.value(i));
}

} // namespace lantern
