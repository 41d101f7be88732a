import QtQuick
import Lantern.Shell
import Lantern.Weapons

// The upgrade calculator: the item's rarity, its current and target level, and the experience
// the levels take and recycling gives back.
PanelPage {
    id: panel
    required property UpgradeCalcScript controller
    title: "Upgrade Calculator"
    mode: "pve"
    maxContentWidth: Theme.readableWidth

    Column {
        id: content
        width: parent.width
        spacing: Theme.pad

        Text {
            text: "Rarity"
            color: Theme.textDim
            font.pixelSize: Theme.fontSmall
        }
        RarityBoxRow {
            objectName: "calcRarities"
            width: parent.width
            boxes: panel.controller.rarityBoxes
            onPicked: function(rarity) { panel.controller.rarityClicked(rarity) }
        }

        Row {
            width: parent.width
            spacing: Theme.pad
            NumberField {
                id: current
                objectName: "currentLevel"
                width: (parent.width - Theme.pad) / 2
                caption: "Current level"
                placeholder: "e.g. 10"
                text: panel.controller.currentLevel
                onEdited: panel.controller.setLevels(current.text, target.text)
            }
            NumberField {
                id: target
                objectName: "targetLevel"
                width: (parent.width - Theme.pad) / 2
                caption: "Target level"
                placeholder: "e.g. 20"
                text: panel.controller.targetLevel
                onEdited: panel.controller.setLevels(current.text, target.text)
            }
        }

        Rectangle {
            width: parent.width
            height: info.implicitHeight + 2 * Theme.pad
            radius: Theme.radius
            color: Theme.surface
            Text {
                id: info
                objectName: "calcInfo"
                x: Theme.pad
                y: Theme.pad
                width: parent.width - 2 * Theme.pad
                text: panel.controller.infoText
                textFormat: Text.PlainText
                color: Theme.text
                wrapMode: Text.WordWrap
                lineHeight: 1.2
                font.pixelSize: Theme.fontBody
                Accessible.role: Accessible.StaticText
                Accessible.name: info.text
            }
        }
    }
}
