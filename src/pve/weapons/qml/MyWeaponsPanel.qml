import QtQuick
import Lantern.Shell
import Lantern.Weapons

// The owned-weapon list: the weapons of the picked category, grouped by collection-book page,
// each with its owned and booked ticks.
PanelPage {
    id: panel
    required property MyWeaponsListScript controller
    title: "My Weapons"
    mode: "pve"
    maxContentWidth: Theme.readableWidth

    Connections {
        target: panel.controller
        function onScrollToTop() { panel.flickable.contentY = 0 }
    }

    Column {
        id: groups
        objectName: "myWeaponList"
        width: parent.width
        spacing: Theme.pad

        GearComboBox {
            objectName: "myWeaponCategory"
            width: parent.width
            caption: "Category"
            options: panel.controller.categoryOptions
            currentIndex: panel.controller.categoryIndex
            onPicked: function(index) { panel.controller.myWepCategoryChanged(index) }
        }
        Text {
            width: parent.width
            visible: panel.controller.categoryOptions.length === 0
            text: "No weapons loaded yet."
            color: Theme.textDim
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontBody
        }
        Repeater {
            model: panel.controller.groups
            delegate: Column {
                id: group
                required property WeaponGroupScript modelData
                width: parent ? parent.width : 0
                spacing: Theme.gap
                Text {
                    width: group.width
                    text: group.modelData.title
                    textFormat: Text.PlainText
                    color: Theme.accent
                    wrapMode: Text.WordWrap
                    font.family: Theme.displayFont
                    font.pixelSize: Theme.fontTitle
                    Accessible.role: Accessible.Heading
                    Accessible.name: group.modelData.title
                }
                Repeater {
                    model: group.modelData.rows
                    delegate: WeaponBookDelegate {
                        required property WeaponBookScript modelData
                        weapon: modelData
                        width: parent ? parent.width : 0
                    }
                }
            }
        }
    }
}
