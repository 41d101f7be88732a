import QtQuick
import Lantern.Shell

// One figure of a stats block: its title on the left, its value on the right, every other line
// on a raised stripe so a long list stays easy to follow.
Item {
    id: line
    required property string title
    required property string plain1
    required property int index
    height: Math.max(Theme.touch * 0.8, valueText.implicitHeight + Theme.gap)
    Accessible.role: Accessible.StaticText
    Accessible.name: line.title + ": " + line.plain1

    Rectangle {
        anchors.fill: parent
        color: line.index % 2 === 0 ? Theme.surfaceRaised : "transparent"
        radius: 6
    }
    Text {
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.right: valueText.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: line.title
        color: Theme.textDim
        font.pixelSize: Theme.fontBody
        elide: Text.ElideRight
    }
    Text {
        id: valueText
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: line.plain1
        color: Theme.text
        font.pixelSize: Theme.fontBody
        font.bold: true
    }
}
