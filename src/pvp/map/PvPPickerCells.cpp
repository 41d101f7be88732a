/*
 * List model behind the picture pickers. build sorts the things, makes a cell for each and passes
 * them to setCells, which resets the model and starts one delayed icon check. Taps come back
 * through tap to the callback of the owning dialog. The art and scheduler are held by reference
 * and must outlive the model.
 */
#include "pvp/map/PvPPickerCells.h"

#include "pvp/map/PvPArt.h"

namespace lantern {

PvPPickerCells::PvPPickerCells(PvPArt& art, Scheduler& scheduler, QObject* parent)
    : QAbstractListModel(parent)
    , m_art(art)
    , m_scheduler(scheduler)
{
}

PvPPickerCells::~PvPPickerCells()
{
    // The pending callback captures this, so it must not outlive the model.
    if (m_recheck != 0) {
        m_scheduler.cancel(m_recheck);
    }
}

std::vector<size_t> PvPPickerCells::pickerOrder(const std::vector<bool>& vaulted)
{
    std::vector<size_t> order;
    order.reserve(vaulted.size());
    // Two passes keep data order inside each group: flags {true, false, true, false} give the
    // order 1, 3, 0, 2.
    for (const bool wantVaulted : { false, true }) {
        for (size_t i = 0; i < vaulted.size(); ++i) {
            if (vaulted[i] == wantVaulted) {
                order.push_back(i);
            }
        }
    }
    return order;
}

void PvPPickerCells::setCells(std::vector<PvPImgWepPrefabScript> cells)
{
    beginResetModel();
    m_cells = std::move(cells);
    endResetModel();
    // Row count and height are derived from the cells: 10 cells give 1 + 10 / 5 = 3 rows and a
    // height of 630.
    Q_EMIT cellsChanged();
    // A check left from an earlier set of cells is dropped, so at most one is pending.
    if (m_recheck != 0) {
        m_scheduler.cancel(m_recheck);
    }
    m_recheck = m_scheduler.callLater(kIconRecheckMs, [this] {
        // Zero means no timer is pending; the fired id is cleared so that it is not cancelled
        // later.
        m_recheck = 0;
        reloadUnknownIcons();
    });
}

void PvPPickerCells::reloadUnknownIcons()
{
    const QString unknown = m_art.unknown();
    for (size_t i = 0; i < m_cells.size(); ++i) {
        if (m_cells[i].icon() == unknown && m_cells[i].reloadIcon(m_art)) {
            const QModelIndex at = index(int(i));
            Q_EMIT dataChanged(at, at, { IconRole });
        }
    }
}

void PvPPickerCells::tap(int index)
{
    if (index >= 0 && index < int(m_cells.size()) && m_onTap) {
        m_onTap(m_cells[size_t(index)]);
    }
}

int PvPPickerCells::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_cells.size());
}

QVariant PvPPickerCells::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_cells.size())) {
        return {};
    }
    const PvPImgWepPrefabScript& cell = m_cells[size_t(index.row())];
    switch (role) {
    case IconRole:
        return cell.icon();
    case CardRole:
        return cell.card();
    case NameRole:
        return cell.name();
    case RarityRole:
        return cell.rarity();
    case VaultedRole:
        return cell.vaulted();
    case CellsRole:
        return QVariant::fromValue(const_cast<PvPPickerCells*>(this));
    default:
        return {};
    }
}

QHash<int, QByteArray> PvPPickerCells::roleNames() const
{
    return { { IconRole, "icon" }, { CardRole, "card" }, { NameRole, "name" }, { RarityRole, "rarity" },
        { VaultedRole, "vaulted" }, { CellsRole, "cells" } };
}

} // namespace lantern
