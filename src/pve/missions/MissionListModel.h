#pragma once

#include "app/widgets/VectorListModel.h"
#include "pve/missions/MissionCard.h"

#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

/// One row of a mission list: a zone header line or a mission card.
struct MissionRow {
    enum class Kind { Header, Card, TwoLineCard };
    Kind kind = Kind::Header;
    QString header;
    MissionCard card;

    [[nodiscard]] static MissionRow headerRow(QString text) { return { Kind::Header, std::move(text), {} }; }
    [[nodiscard]] static MissionRow cardRow(MissionCard card)
    {
        const Kind kind = card.twoLine ? Kind::TwoLineCard : Kind::Card;
        return { kind, {}, std::move(card) };
    }
};

/// The rows of one of the three mission lists (alerts, storms, group missions) as the view shows
/// them: each zone's header row followed by its cards.
class MissionListModel : public VectorListModel<MissionRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The mission controller holds its lists")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int cardCount READ cardCount NOTIFY countChanged)
public:
    explicit MissionListModel(QObject* parent = nullptr);

    /// Replaces every row at once.
    void setRows(std::vector<MissionRow> rows);
    void clear();

    [[nodiscard]] int count() const { return int(size()); }
    /// The number of mission cards, header rows aside.
    [[nodiscard]] int cardCount() const { return m_cards; }

Q_SIGNALS:
    void countChanged();

private:
    int m_cards = 0;
};

} // namespace lantern
