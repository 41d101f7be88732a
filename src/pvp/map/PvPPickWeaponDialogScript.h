#pragma once

#include "pvp/map/PvPPickerCells.h"
#include "pvp/map/Records.h"

#include <QObject>
#include <QPointer>
#include <vector>

namespace lantern {

class Panel;
class PvPArt;
class PvPWeaponListScript;

/// The weapon picker of the comparison: every weapon as a picture, for the side being chosen.
class PvPPickWeaponDialogScript : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* cells READ cellsObject CONSTANT)
    Q_PROPERTY(bool isWeapon1 READ isWeapon1 NOTIFY slotChanged)
    Q_PROPERTY(Panel* panel READ panel CONSTANT)
public:
    PvPPickWeaponDialogScript(PvPArt& art, Scheduler& scheduler, Panel* panel, QObject* parent = nullptr);

    void init(const std::vector<PvPWeaponType>& types, PvPWeaponListScript* caller);
    /// Opens the picker for weapon 1 or weapon 2.
    void show(bool isWeapon1);
    /// A cell was tapped: the comparison takes the weapon and the picker closes.
    void weaponChosen(const PvPWeapon& weapon);

    [[nodiscard]] PvPPickerCells& cells() { return m_cells; }
    [[nodiscard]] bool isWeapon1() const { return m_isWeapon1; }
    [[nodiscard]] Panel* panel() const;

Q_SIGNALS:
    void slotChanged();

private:
    [[nodiscard]] QObject* cellsObject() { return &m_cells; }

    PvPPickerCells m_cells;
    QPointer<Panel> m_panel;
    QPointer<PvPWeaponListScript> m_caller;
    bool m_isWeapon1 = true;
};

} // namespace lantern
