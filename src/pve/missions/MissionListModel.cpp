/*
 * Holds the rows of a mission list and exposes them to QML by role name. The role table maps a
 * name to a small reader function, and the constructor passes that table to the base model. New
 * content goes through `setRows`, which recounts the cards, replaces the rows and then signals;
 * `clear` takes the same path with no rows.
 */
#include "pve/missions/MissionListModel.h"

#include <algorithm>

namespace lantern {
namespace {

    QVariant kindName(const MissionRow& row)
    {
        switch (row.kind) {
        case MissionRow::Kind::Header:
            return QStringLiteral("header");
        case MissionRow::Kind::Card:
            return QStringLiteral("card");
        case MissionRow::Kind::TwoLineCard:
            return QStringLiteral("twoLine");
        }
        // Reached only if `kind` holds a value outside the enum; the view then gets an invalid
        // variant.
        return {};
    }

    const std::vector<VectorListModel<MissionRow>::Role>& roles()
    {
        // Built on the first call and shared by every mission list. Header rows answer the card
        // roles from a default card. An untinted card gives transparent as "tint", so "tinted" is
        // what tells the two cases apart.
        static const std::vector<VectorListModel<MissionRow>::Role> table = {
            { "kind", kindName },
            { "header", [](const MissionRow& r) -> QVariant { return r.header; } },
            { "rewards", [](const MissionRow& r) -> QVariant { return r.card.rewards; } },
            { "alertRewards", [](const MissionRow& r) -> QVariant { return r.card.alertRewards; } },
            { "acronym", [](const MissionRow& r) -> QVariant { return r.card.acronym; } },
            { "powerLevel", [](const MissionRow& r) -> QVariant { return r.card.powerLevel; } },
            { "rewardIcon", [](const MissionRow& r) -> QVariant { return r.card.rewardIcon; } },
            { "alertIcon", [](const MissionRow& r) -> QVariant { return r.card.alertIcon; } },
            { "missionIcon", [](const MissionRow& r) -> QVariant { return r.card.missionIcon; } },
            { "tinted", [](const MissionRow& r) -> QVariant { return r.card.tint.has_value(); } },
            { "tint", [](const MissionRow& r) -> QVariant { return r.card.tint.value_or(QColor(Qt::transparent)); } },
            { "rarity", [](const MissionRow& r) -> QVariant { return r.card.rarity; } },
            { "rewardsShown", [](const MissionRow& r) -> QVariant { return r.card.rewardsShown; } },
            { "alertRewardsShown", [](const MissionRow& r) -> QVariant { return r.card.alertRewardsShown; } },
        };
        return table;
    }

} // namespace

MissionListModel::MissionListModel(QObject* parent)
    : VectorListModel<MissionRow>(roles(), parent)
{
}

void MissionListModel::setRows(std::vector<MissionRow> rows)
{
    // Count before the move below empties `rows`. A two-line card counts once here: header, card,
    // two-line card gives 2.
    m_cards = int(std::count_if(
        rows.begin(), rows.end(), [](const MissionRow& row) { return row.kind != MissionRow::Kind::Header; }));
    VectorListModel<MissionRow>::setRows(std::move(rows));
    Q_EMIT countChanged();
}

void MissionListModel::clear()
{
    // An already empty list sends no `countChanged`.
    if (rows().empty()) {
        return;
    }
    setRows({});
}

} // namespace lantern
