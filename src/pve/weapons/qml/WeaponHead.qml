import QtQuick
import Lantern.Shell
import Lantern.Weapons

// The head of one side of a comparison: the weapon's name on its rarity's colour with the
// rarity written out, its picture, its ammunition (ranged) and its ingredients.
Column {
    id: root
    required property ComparedWeapon weapon
    spacing: Theme.gap

    Rectangle {
        width: parent.width
        height: nameText.implicitHeight + rarityText.implicitHeight + 24
        radius: Theme.radius
        color: root.weapon.nameColor
        Column {
            x: Theme.gap
            y: 12
            width: parent.width - 2 * Theme.gap
            Text {
                id: nameText
                width: parent.width
                text: root.weapon.name
                textFormat: Text.PlainText
                color: "#0b0e14"
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.family: Theme.displayFont
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
            Text {
                id: rarityText
                width: parent.width
                text: root.weapon.rarity
                textFormat: Text.PlainText
                color: "#0b0e14"
                font.pixelSize: Theme.fontSmall
            }
        }
    }
    Row {
        spacing: Theme.gap
        Image {
            width: 150; height: 150
            source: root.weapon.picture
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            Accessible.role: Accessible.Graphic
            Accessible.name: "Weapon picture"
        }
        Column {
            visible: root.weapon.ammoVisible
            anchors.verticalCenter: parent.verticalCenter
            Image {
                width: 90; height: 90
                source: root.weapon.ammoPicture
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
            Text {
                width: root.width - 166
                text: root.weapon.ammoType
                textFormat: Text.PlainText
                color: Theme.textDim
                elide: Text.ElideRight
                font.pixelSize: Theme.fontSmall
            }
        }
    }
    IngredientStrip {
        width: parent.width
        ingredients: root.weapon.ingredients
    }
}
