import QtQuick
import Lantern.Shell
import Lantern.Weapons

// One row of the trap list: the trap's picture, name and description; a tap opens its details.
Rectangle {
    id: row
    required property TrapInfoScript trap

    implicitHeight: Math.max(icon.height, texts.implicitHeight) + 2 * Theme.pad
    radius: Theme.radius
    color: area.pressed ? Theme.surfaceRaised : Theme.surface
    border.color: Theme.line
    border.width: 3
    Accessible.role: Accessible.Button
    Accessible.name: row.trap.title
    Accessible.description: row.trap.description
    Accessible.onPressAction: row.trap.clicked()

    Image {
        id: icon
        x: Theme.pad
        anchors.verticalCenter: parent.verticalCenter
        width: 220; height: 220
        source: row.trap.icon
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
    Column {
        id: texts
        anchors.left: icon.right
        anchors.leftMargin: Theme.pad
        anchors.right: chevron.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Text {
            width: parent.width
            text: row.trap.title
            textFormat: Text.PlainText
            color: Theme.accent
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontBody
        }
        Text {
            width: parent.width
            text: RichText.html(row.trap.description, Theme.fontSmall)
            textFormat: Text.RichText
            color: Theme.text
            wrapMode: Text.WordWrap
            maximumLineCount: 5
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSmall
        }
    }
    Text {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: Theme.pad
        anchors.verticalCenter: parent.verticalCenter
        text: "\u203A"
        color: Theme.accent
        font.pixelSize: 80
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: row.trap.clicked() }
}
