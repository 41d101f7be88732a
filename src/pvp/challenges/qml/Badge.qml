import QtQuick
import Lantern.Shell

// A small outlined label on a row, such as a challenge's counter.
Rectangle {
    id: badge
    property string text: ""
    property color tint: Theme.accent
    implicitWidth: label.implicitWidth + 2 * Theme.gap
    implicitHeight: label.implicitHeight + 8
    radius: height / 2
    color: "transparent"
    border.color: badge.tint
    border.width: 3
    Text {
        id: label
        anchors.centerIn: parent
        text: badge.text
        color: badge.tint
        font.pixelSize: Theme.fontSmall - 4
        font.bold: true
    }
}
