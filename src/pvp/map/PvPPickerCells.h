#pragma once

#include "platform/Scheduler.h"
#include "pvp/map/PvPImgWepPrefabScript.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

namespace lantern {

class PvPArt;

/// The cells of a picture picker in their order (what is still in the game first, then what is
/// vaulted, each in data order), laid out in rows of five. Icons that were still unknown when
/// the picker was built are asked for once more five seconds later.
class PvPPickerCells : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
    Q_PROPERTY(int gridRows READ gridRows NOTIFY cellsChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY cellsChanged)
public:
    /// `CellsRole` is the model itself, so that a cell can hand its tap back.
    enum Role { IconRole = Qt::UserRole + 1, CardRole, NameRole, RarityRole, VaultedRole, CellsRole };
    static constexpr int kColumns = 5;
    static constexpr double kRowHeight = 210;
    static constexpr int kIconRecheckMs = 5000;

    PvPPickerCells(PvPArt& art, Scheduler& scheduler, QObject* parent = nullptr);
    ~PvPPickerCells() override;

    /// The order of the cells for things whose vaulted flags are given in data order.
    [[nodiscard]] static std::vector<size_t> pickerOrder(const std::vector<bool>& vaulted);
    /// Rows of the layout: one to begin with and a new one after every fifth cell, even when no
    /// cell follows it.
    [[nodiscard]] static int rowsFor(int cells) { return 1 + cells / kColumns; }

    /// Replaces the cells and starts the wait for the icon check.
    void setCells(std::vector<PvPImgWepPrefabScript> cells);
    /// Makes one cell per weapon or item, in picker order, and shows them.
    template <typename T> void build(const std::vector<const T*>& things)
    {
        std::vector<bool> vaulted;
        for (const T* thing : things) {
            vaulted.push_back(thing->vaulted);
        }
        std::vector<PvPImgWepPrefabScript> cells;
        for (const size_t i : pickerOrder(vaulted)) {
            PvPImgWepPrefabScript cell;
            cell.init(*things[i], m_art);
            cells.push_back(std::move(cell));
        }
        setCells(std::move(cells));
    }
    /// What a tap on a cell does.
    void setOnTap(std::function<void(const PvPImgWepPrefabScript&)> onTap) { m_onTap = std::move(onTap); }
    Q_INVOKABLE void tap(int index);
    /// Asks again for every icon that is still the unknown placeholder.
    void reloadUnknownIcons();

    [[nodiscard]] const std::vector<PvPImgWepPrefabScript>& cells() const { return m_cells; }
    [[nodiscard]] int gridRows() const { return rowsFor(int(m_cells.size())); }
    [[nodiscard]] double contentHeight() const { return kRowHeight * gridRows(); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void cellsChanged();

private:
    PvPArt& m_art;
    Scheduler& m_scheduler;
    Scheduler::TimerId m_recheck = 0;
    std::vector<PvPImgWepPrefabScript> m_cells;
    std::function<void(const PvPImgWepPrefabScript&)> m_onTap;
};

} // namespace lantern
