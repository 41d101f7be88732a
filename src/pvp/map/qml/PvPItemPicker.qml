import QtQuick
import Lantern.Shell
import Lantern.Map

// The item picker of the item pager.
DialogFrame {
    id: dialog
    required property PvPPickItemDialogScript controller
    boxHeight: 1800

    PickerGrid {
        width: dialog.bodyWidth
        height: dialog.bodyRoom
        cells: dialog.controller.cells
        hint: "Choose an item"
        onCloseClicked: dialog.panelState.close()
    }
}
