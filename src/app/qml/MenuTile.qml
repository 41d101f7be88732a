import QtQuick
import QtQuick.Templates as T
import Lantern.Shell

// One feature in the mode menu: an emblem, a title and a short line, from the menu's entry, and
// a "NEW" badge while the feature has something the player has not seen.
T.AbstractButton {
    id: tile
    required property string title
    required property string subtitle
    required property string picture
    property bool badge: false
    property color accent: Theme.pve
    text: title
    Accessible.role: Accessible.Button
    Accessible.name: tile.badge ? title + ", new" : title
    Accessible.description: subtitle
    Accessible.onPressAction: tile.clicked()

    background: Rectangle {
        radius: Theme.radius
        color: tile.down ? Theme.surfaceRaised : Theme.surface
        border.color: tile.visualFocus ? Theme.accent : Theme.line
        border.width: 3
    }
    Item {
        anchors.fill: parent
        Rectangle {
            id: emblem
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: Theme.margin * 0.8
            width: 130; height: 130; radius: 65
            color: Qt.darker(tile.accent, 2.2)
            border.color: tile.accent
            border.width: 6
            Image {
                anchors.fill: parent
                anchors.margins: 18
                source: tile.picture
                sourceSize.width: width
                sourceSize.height: height
                visible: tile.picture !== ""
                fillMode: Image.PreserveAspectFit
            }
            Text {
                anchors.centerIn: parent
                visible: tile.picture === ""
                text: tile.title.length > 0 ? tile.title.charAt(0) : "?"
                color: tile.accent
                font.family: Theme.displayFont
                font.bold: true
                font.pixelSize: 80
            }
        }
        Column {
            anchors.top: emblem.bottom
            anchors.topMargin: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(0, parent.width - 2 * Theme.gap)
            spacing: 4
            Text {
                objectName: "tileTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: tile.title
                textFormat: Text.PlainText
                color: Theme.text
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.family: Theme.displayFont
                font.bold: true
                font.pixelSize: Theme.fontBody
            }
            Text {
                objectName: "tileSubtitle"
                width: parent.width
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                text: tile.subtitle
                textFormat: Text.PlainText
                color: Theme.textDim
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: Theme.fontCaption
            }
        }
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
            font.pixelSize: Theme.fontCaption
        }
    }
}
