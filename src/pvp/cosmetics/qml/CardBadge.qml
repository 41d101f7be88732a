import QtQuick
import Lantern.Shell

// A small worded badge on a card corner.
Rectangle {
    id: badge
    property alias text: label.text
    width: label.implicitWidth + 20
    height: label.implicitHeight + 8
    radius: 8
    color: "#e60b101b"
    border.color: Theme.text
    border.width: 2
    Text {
        id: label
        anchors.centerIn: parent
        color: Theme.text
        font.pixelSize: 24
        font.bold: true
    }
}
