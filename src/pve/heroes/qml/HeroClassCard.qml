import QtQuick
import QtQuick.Layouts
import Lantern.Heroes
import Lantern.Shell

// A class card of the class list: the class name over the portrait of one of its heroes, and
// buttons for its hero perks, its heroes, its description and its class perks.
HeroCardFrame {
    id: root
    required property HeroInfoPanelScript card
    accessibleName: card.name
    implicitHeight: Math.max(420, grid.implicitHeight + nameLabel.implicitHeight + 3 * Theme.pad)

    HeroIcon {
        id: portrait
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 300
        height: 300
        source: root.card.portrait
        name: root.card.name
    }
    Text {
        id: nameLabel
        anchors.left: portrait.right
        anchors.leftMargin: Theme.pad
        anchors.right: parent.right
        anchors.top: parent.top
        text: root.card.name
        textFormat: Text.PlainText
        color: Theme.accent
        elide: Text.ElideRight
        font.family: Theme.displayFont
        font.pixelSize: Theme.fontTitle
    }
    GridLayout {
        id: grid
        anchors.left: nameLabel.left
        anchors.right: parent.right
        anchors.top: nameLabel.bottom
        anchors.topMargin: Theme.gap
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
        HeroButton { objectName: "showPerks"; text: "Hero Perks"; onClicked: root.card.showPerks() }
        HeroButton { objectName: "showHeroes"; text: "Heroes"; onClicked: root.card.showHeroes() }
        HeroButton { objectName: "showInfo"; text: "Class Info"; onClicked: root.card.showInfo() }
        HeroButton { objectName: "showClassPerks"; text: "Class Perks"; onClicked: root.card.showClassPerks() }
    }
}
