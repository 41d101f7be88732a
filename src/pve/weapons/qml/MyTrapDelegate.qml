import QtQuick
import Lantern.Shell
import Lantern.Weapons

// One trap at one rarity in the owned-trap list, on the rarity's colour with the rarity in
// words, and its owned and booked ticks.
Rectangle {
    id: row
    required property MyTrapScript trap

    implicitHeight: Math.max(Theme.touch + 2 * Theme.gap, labels.implicitHeight + 2 * Theme.gap)
    radius: Theme.radius
    color: row.trap.color

    Column {
        id: labels
        anchors.left: parent.left
        anchors.leftMargin: Theme.pad
        anchors.right: ticks.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        Text {
            width: parent.width
            text: row.trap.title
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
            text: row.trap.rarityName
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
            width: 255
            text: "Owned"
            ink: "#0b0e14"
            checked: row.trap.owned
            Accessible.name: "Owned: " + row.trap.title + ", " + row.trap.rarityName
            onToggleRequested: function(on) { row.trap.ownedToggled(on) }
        }
        TickBox {
            width: 255
            text: "Booked"
            ink: "#0b0e14"
            checked: row.trap.booked
            Accessible.name: "Booked: " + row.trap.title + ", " + row.trap.rarityName
            onToggleRequested: function(on) { row.trap.bookedToggled(on) }
        }
    }
}
