import QtQuick
import Lantern.Shell

// The header row of one zone in a mission list: its name and when its missions expire, or why
// it shows none. It wraps rather than cutting off the expiry.
Item {
    id: header
    property alias text: label.text
    implicitHeight: label.implicitHeight + Theme.margin + Theme.gap

    Text {
        id: label
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        color: Theme.pveText
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.family: Theme.displayFont
        font.pixelSize: Theme.fontBody
        font.bold: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 3
        color: Theme.line
    }
}
