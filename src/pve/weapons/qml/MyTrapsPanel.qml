import QtQuick
import Lantern.Shell
import Lantern.Weapons

// The owned-trap list: a row per trap and rarity with its ticks, the traps set apart; the type
// picker shows only for the full list.
PanelPage {
    id: panel
    required property MyTrapsListScript controller
    title: panel.controller.title
    mode: "pve"
    maxContentWidth: Theme.readableWidth

    Connections {
        target: panel.controller
        function onScrollToTop() { panel.flickable.contentY = 0 }
    }

    Column {
        id: rows
        objectName: "myTrapList"
        width: parent.width
        spacing: Theme.gap

        GearComboBox {
            objectName: "myTrapType"
            width: parent.width
            visible: panel.controller.pickerVisible
            caption: "Trap type"
            options: panel.controller.typeOptions
            currentIndex: panel.controller.typeIndex
            onPicked: function(index) { panel.controller.typeChanged(index) }
        }
        Text {
            width: parent.width
            visible: panel.controller.rows.length === 0
            text: "Nothing to show."
            color: Theme.textDim
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontBody
        }
        Repeater {
            model: panel.controller.rows
            delegate: Column {
                id: entry
                required property MyTrapScript modelData
                width: parent ? parent.width : 0
                // A gap above the first row of each trap sets the traps apart.
                Item { width: 1; height: entry.modelData.firstOfTrap ? Theme.pad : 0 }
                MyTrapDelegate { trap: entry.modelData; width: entry.width }
            }
        }
    }
}
