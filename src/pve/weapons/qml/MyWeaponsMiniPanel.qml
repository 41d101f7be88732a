import QtQuick
import Lantern.Shell
import Lantern.Weapons

// The small weapon list: the weapons handed in under a title, each with its collection-book
// page and its owned and booked ticks.
PanelPage {
    id: panel
    required property MyWeaponsMiniListScript controller
    title: panel.controller.title
    mode: "pve"
    maxContentWidth: Theme.readableWidth

    Connections {
        target: panel.controller
        function onScrollToTop() { panel.flickable.contentY = 0 }
    }

    Column {
        id: rows
        width: parent.width
        spacing: Theme.gap
        Repeater {
            model: panel.controller.rows
            delegate: WeaponBookDelegate {
                required property WeaponBookScript modelData
                weapon: modelData
                width: parent ? parent.width : 0
            }
        }
    }
}
