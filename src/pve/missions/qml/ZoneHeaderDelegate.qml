import QtQuick
import Lantern.Shell

// The header row of one zone in a mission list: its name and when its missions expire, or why
// it shows none.
Item {
    id: header
    property alias text: label.text
    implicitHeight: 100

    Text {
        id: label
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        color: Theme.pve
        textFormat: Text.PlainText
        font.family: Theme.displayFont
        font.pixelSize: Theme.fontBody
        font.bold: true
        elide: Text.ElideRight
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 3
        color: Theme.line
    }
}
