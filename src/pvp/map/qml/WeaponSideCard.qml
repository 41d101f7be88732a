import QtQuick
import QtQuick.Layouts
import Lantern.Shell
import Lantern.Widgets
import Lantern.Map

// One side of the weapon comparison: its picture on the rarity card, the name plate in the
// rarity's colour, and either the category and rarity drop-downs or the button that opens the
// picture picker.
ColumnLayout {
    id: card
    required property PvPWeaponListScript comparison
    required property PvPWeaponSide side
    required property bool first
    spacing: Theme.gap

    Item {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(card.width, 300)
        Layout.preferredHeight: Layout.preferredWidth
        Image {
            id: back
            anchors.fill: parent
            source: card.side.card
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
        Image {
            anchors.fill: parent
            anchors.margins: 16
            source: card.side.icon
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
        Accessible.role: Accessible.Graphic
        Accessible.name: card.side.name
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: plate.implicitHeight + 2 * Theme.gap
        radius: Theme.radius
        color: card.side.chosen ? card.side.color : Theme.surface
        Text {
            id: plate
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            text: card.side.chosen ? card.side.name : "No weapon"
            color: "#0d1524"
            style: Text.Outline
            styleColor: "#40ffffff"
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
    }
    TouchDropDown {
        Layout.fillWidth: true
        visible: !card.comparison.imageSelector
        label: "Weapon " + (card.first ? "1" : "2") + " family"
        model: card.comparison.categories
        currentIndex: card.side.categoryIndex
        onActivated: function(index) {
            if (card.first) card.comparison.wepCat1Changed(index)
            else card.comparison.wepCat2Changed(index)
        }
    }
    TouchDropDown {
        Layout.fillWidth: true
        visible: !card.comparison.imageSelector
        label: "Weapon " + (card.first ? "1" : "2") + " rarity"
        model: card.side.weaponOptions
        currentIndex: card.side.weaponIndex
        onActivated: function(index) {
            if (card.first) card.comparison.wep1Changed(index)
            else card.comparison.wep2Changed(index)
        }
    }
    LanternButton {
        Layout.fillWidth: true
        visible: card.comparison.imageSelector
        text: "Choose weapon " + (card.first ? "1" : "2")
        onClicked: card.comparison.pickWeapon(card.first)
        Accessible.role: Accessible.Button
        Accessible.name: "Choose weapon " + (card.first ? "1" : "2") + " from pictures"
    }
}
