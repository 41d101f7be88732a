#pragma once

#include "app/Panel.h"
#include "pvp/map/PvPPickerCells.h"
#include "pvp/map/Records.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

class PvPArt;
class PvPWeaponListScript;

/// The weapon picker of the comparison: every weapon as a picture, for the side being chosen.
class PvPPickWeaponDialogScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
    Q_PROPERTY(lantern::PvPPickerCells* cells READ cellsObject CONSTANT)
    Q_PROPERTY(bool isWeapon1 READ isWeapon1 NOTIFY slotChanged)
    Q_PROPERTY(lantern::Panel* panel READ panel CONSTANT)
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
    [[nodiscard]] PvPPickerCells* cellsObject() { return &m_cells; }

    PvPPickerCells m_cells;
    QPointer<Panel> m_panel;
    QPointer<PvPWeaponListScript> m_caller;
    bool m_isWeapon1 = true;
};

} // namespace lantern
