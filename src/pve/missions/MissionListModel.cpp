#include "pve/missions/MissionListModel.h"

#include "pve/missions/MissionCardScript.h"

#include <algorithm>

namespace lantern {

void MissionListModel::setRows(std::vector<MissionRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_cards = int(std::count_if(
        m_rows.begin(), m_rows.end(), [](const MissionRow& row) { return row.kind != MissionRow::Kind::Header; }));
    endResetModel();
    Q_EMIT countChanged();
}

void MissionListModel::clear()
{
    if (m_rows.empty()) {
        return;
    }
    setRows({});
}

int MissionListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant MissionListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size())) {
        return {};
    }
    const MissionRow& row = m_rows[size_t(index.row())];
    const MissionCard& card = row.card;
    switch (role) {
    case KindRole:
        switch (row.kind) {
        case MissionRow::Kind::Header:
            return QStringLiteral("header");
        case MissionRow::Kind::Card:
            return QStringLiteral("card");
        case MissionRow::Kind::TwoLineCard:
            return QStringLiteral("twoLine");
        }
        return {};
    case HeaderRole:
        return row.header;
    case RewardsRole:
        return card.rewards;
    case AlertRewardsRole:
        return card.alertRewards;
    case AcronymRole:
        return card.acronym;
    case PowerLevelRole:
        return card.powerLevel;
    case RewardIconRole:
        return card.rewardIcon;
    case AlertIconRole:
        return card.alertIcon;
    case MissionIconRole:
        return card.missionIcon;
    case TintedRole:
        return card.tint.has_value();
    case TintRole:
        return card.tint.value_or(QColor(Qt::transparent));
    case RarityRole:
        return card.rarity;
    case RewardsShownRole:
        return MissionCardScript::keepItemsWhole(card.rewards);
    case AlertRewardsShownRole:
        return MissionCardScript::keepItemsWhole(card.alertRewards);
    default:
        return {};
    }
}

QHash<int, QByteArray> MissionListModel::roleNames() const
{
    return {
        { KindRole, "kind" },
        { HeaderRole, "header" },
        { RewardsRole, "rewards" },
        { AlertRewardsRole, "alertRewards" },
        { AcronymRole, "acronym" },
        { PowerLevelRole, "powerLevel" },
        { RewardIconRole, "rewardIcon" },
        { AlertIconRole, "alertIcon" },
        { MissionIconRole, "missionIcon" },
        { TintedRole, "tinted" },
        { TintRole, "tint" },
        { RarityRole, "rarity" },
        { RewardsShownRole, "rewardsShown" },
        { AlertRewardsShownRole, "alertRewardsShown" },
    };
}

} // namespace lantern
