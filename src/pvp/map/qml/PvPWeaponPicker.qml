import QtQuick
import Lantern.Shell
import Lantern.Map

// The weapon picker of the comparison, for the side being chosen.
DialogFrame {
    id: dialog
    required property PvPPickWeaponDialogScript controller
    boxHeight: 1800

    PickerGrid {
        width: dialog.bodyWidth
        height: dialog.bodyRoom
        cells: dialog.controller.cells
        hint: dialog.controller.isWeapon1 ? "Choose weapon 1" : "Choose weapon 2"
        onCloseClicked: dialog.panelState.close()
    }
}
