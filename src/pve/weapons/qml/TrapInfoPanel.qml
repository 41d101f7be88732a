import QtQuick
import Lantern.Shell
import Lantern.Weapons

// A trap's details: picture, name and description, a box per rarity it exists in, and for the
// chosen rarity its stats and ingredients.
PanelPage {
    id: panel
    required property TrapInfoPanelScript controller
    title: panel.controller.title
    mode: "pve"
    maxContentWidth: Theme.readableWidth

    Connections {
        target: panel.controller
        function onTrapChanged() { panel.flickable.contentY = 0 }
    }

    Column {
        id: content
        width: parent.width
        spacing: Theme.pad

        Row {
            width: parent.width
            spacing: Theme.pad
            Image {
                id: icon
                width: 260; height: 260
                source: panel.controller.icon
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                Accessible.role: Accessible.Graphic
                Accessible.name: panel.controller.title
            }
            Text {
                width: parent.width - icon.width - Theme.pad
                anchors.verticalCenter: parent.verticalCenter
                text: RichText.html(panel.controller.description, Theme.fontBody)
                textFormat: Text.RichText
                color: Theme.text
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontBody
            }
        }

        RarityBoxRow {
            objectName: "trapRarities"
            width: parent.width
            boxes: panel.controller.rarityBoxes
            onPicked: function(rarity) { panel.controller.rarityClicked(rarity) }
        }

        Text {
            width: parent.width
            text: panel.controller.statsTitle
            textFormat: Text.PlainText
            color: Theme.accent
            wrapMode: Text.WordWrap
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontTitle
        }
        Text {
            objectName: "trapStats"
            width: parent.width
            text: panel.controller.statsText
            textFormat: Text.PlainText
            color: Theme.text
            wrapMode: Text.WordWrap
            lineHeight: 1.2
            font.pixelSize: Theme.fontBody
        }
        Text {
            visible: panel.controller.ingredients.length > 0
            text: "Ingredients"
            color: Theme.textDim
            font.pixelSize: Theme.fontSmall
        }
        IngredientStrip {
            width: parent.width
            ingredients: panel.controller.ingredients
        }
    }
}
