import QtQuick
import Lantern.Shell
import Lantern.Weapons

// One weapon of the owned-gear lists on its rarity's colour: its name (with its collection-book
// page where the list asks for it), its rarity in words, and the owned and booked ticks; a
// unique weapon has no booked tick.
Rectangle {
    id: row
    required property WeaponBookScript weapon

    implicitHeight: Math.max(Theme.touch + 2 * Theme.gap, labels.implicitHeight + 2 * Theme.gap)
    radius: Theme.radius
    color: row.weapon.color

    Column {
        id: labels
        anchors.left: parent.left
        anchors.leftMargin: Theme.pad
        anchors.right: ticks.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        Text {
            id: name
            width: parent.width
            text: row.weapon.weaponName
            textFormat: Text.PlainText
            color: "#0b0e14"
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontBody
        }
        Text {
            width: parent.width
            visible: row.weapon.page !== ""
            text: row.weapon.page
            textFormat: Text.PlainText
            color: "#0b0e14"
            elide: Text.ElideRight
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
        Text {
            width: parent.width
            text: row.weapon.rarity
            textFormat: Text.PlainText
            color: "#0b0e14"
            font.pixelSize: Theme.fontSmall
        }
    }
    Row {
        id: ticks
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap
        TickBox {
            objectName: "ownedTick"
            width: 255
            text: "Owned"
            ink: "#0b0e14"
            checked: row.weapon.owned
            Accessible.name: "Owned: " + row.weapon.weaponName
            onToggleRequested: function(on) { row.weapon.ownedChanged(on) }
        }
        TickBox {
            width: 255
            visible: row.weapon.bookedVisible
            text: "Booked"
            ink: "#0b0e14"
            checked: row.weapon.booked
            Accessible.name: "Booked: " + row.weapon.weaponName
            onToggleRequested: function(on) { row.weapon.bookChanged(on) }
        }
        Item {
            // Keeps the owned tick in line with the rows that have both.
            visible: !row.weapon.bookedVisible
            width: 255
            height: 1
        }
    }
}
