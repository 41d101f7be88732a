import QtQuick
import Lantern.Shell

// One feature in the mode menu: an emblem, a title and a short line, from the menu's entry, and
// a "NEW" badge while the feature has something the player has not seen.
Rectangle {
    id: tile
    required property string title
    required property string subtitle
    required property string icon
    required property bool badge
    property color accent: Theme.pve
    signal clicked()

    radius: Theme.radius
    color: area.pressed ? Theme.surfaceRaised : Theme.surface
    border.color: Theme.line
    border.width: 3

    Rectangle {
        id: emblem
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 30
        width: 130; height: 130; radius: 65
        color: Qt.darker(tile.accent, 2.2)
        border.color: tile.accent
        border.width: 6
        Image {
            anchors.fill: parent
            anchors.margins: 18
            source: tile.icon
            visible: tile.icon !== ""
            fillMode: Image.PreserveAspectFit
        }
        Text {
            anchors.centerIn: parent
            visible: tile.icon === ""
            text: tile.title.length > 0 ? tile.title.charAt(0) : "?"
            color: tile.accent
            font.family: Theme.displayFont
            font.pixelSize: 80
        }
    }
    Text {
        anchors.top: emblem.bottom
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 20
        horizontalAlignment: Text.AlignHCenter
        text: tile.title
        color: Theme.text
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        font.family: Theme.displayFont
        font.pixelSize: 40
    }
    Rectangle {
        objectName: "menuBadge"
        visible: tile.badge
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        width: badgeText.implicitWidth + 28
        height: badgeText.implicitHeight + 8
        radius: height / 2
        color: Theme.accent
        Text {
            id: badgeText
            anchors.centerIn: parent
            text: "NEW"
            color: Theme.background
            font.bold: true
            font.pixelSize: Theme.fontSmall
        }
    }
    Accessible.role: Accessible.Button
    Accessible.name: tile.badge ? tile.title + ", new" : tile.title
    Accessible.description: tile.subtitle
    Accessible.onPressAction: tile.clicked()
    MouseArea { id: area; anchors.fill: parent; onClicked: tile.clicked() }
}
