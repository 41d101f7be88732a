import QtQuick
import QtQuick.Layouts
import Lantern.Heroes
import Lantern.Shell

// An owned-hero row: one hero at one rarity on that rarity's colour, named in words too, with
// the owned tick and, unless the hero is unique, the booked tick.
Rectangle {
    id: root
    required property MyHeroRarityScript card
    implicitHeight: Math.max(185, layout.implicitHeight + 2 * Theme.gap)
    radius: Theme.radius
    color: card.color
    Accessible.role: Accessible.Grouping
    Accessible.name: card.name + ", " + card.rarityName

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.leftMargin: Theme.pad
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap
        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            Text {
                width: parent.width
                text: RichText.html(root.card.title, Theme.fontBody)
                textFormat: Text.RichText
                color: "#10131a"
                font.bold: true
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                font.pixelSize: Theme.fontBody
            }
            Text {
                width: parent.width
                text: root.card.rarityName
                color: "#10131a"
                font.pixelSize: Theme.fontSmall
            }
        }
        HeroToggle {
            objectName: "ownedToggle"
            Layout.preferredWidth: 280
            text: "Owned"
            accessibleName: "Owned: " + root.card.name + ", " + root.card.rarityName
            checked: root.card.owned
            onToggled: on => root.card.ownedToggled(on)
        }
        HeroToggle {
            objectName: "bookedToggle"
            Layout.preferredWidth: 280
            visible: root.card.bookedVisible
            text: "Booked"
            accessibleName: "Booked: " + root.card.name + ", " + root.card.rarityName
            checked: root.card.booked
            onToggled: on => root.card.bookedToggled(on)
        }
    }
}
