import QtQuick
import Lantern.Shell
import Lantern.Weapons

// The trap list: every trap with picture, name and description, narrowed by the type picker.
PanelPage {
    id: panel
    required property TrapListScript controller
    title: "Traps"
    mode: "pve"

    Connections {
        target: panel.controller
        function onScrollToTop() { panel.flickable.contentY = 0 }
    }

    Column {
        objectName: "trapList"
        width: parent.width
        spacing: Theme.gap

        GearComboBox {
            objectName: "trapType"
            width: Math.min(parent.width, Theme.readableWidth)
            caption: "Trap type"
            options: panel.controller.typeOptions
            currentIndex: panel.controller.typeIndex
            onPicked: function(index) { panel.controller.typeChanged(index) }
        }
        Text {
            width: parent.width
            visible: panel.controller.visibleCount === 0
            text: "No traps of this type."
            color: Theme.textDim
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontBody
        }
        Grid {
            width: parent.width
            columns: Theme.columns
            spacing: Theme.gap
            Repeater {
                model: panel.controller.rows
                delegate: TrapRowDelegate {
                    required property TrapInfoScript modelData
                    trap: modelData
                    visible: modelData.visible
                    width: parent ? (parent.width - (Theme.columns - 1) * Theme.gap) / Theme.columns : 0
                }
            }
        }
    }
}
