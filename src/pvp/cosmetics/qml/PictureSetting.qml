import QtQuick
import QtQuick.Controls
import Lantern.Shell

// One picture setting of the catalogue: its label and a switch showing whether it is on.
Rectangle {
    id: row
    property string label
    property bool checked
    signal toggled(bool on)

    height: Theme.touch + 20
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: 3

    Text {
        anchors.left: parent.left
        anchors.leftMargin: Theme.pad
        anchors.right: toggle.left
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        color: Theme.text
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: Theme.fontSmall
    }
    Switch {
        id: toggle
        anchors.right: parent.right
        anchors.rightMargin: Theme.pad
        anchors.verticalCenter: parent.verticalCenter
        width: 180
        height: Theme.touch
        checked: row.checked
        onToggled: row.toggled(checked)
        // Drawn at the canvas' scale, with the state in words as well as in position and colour.
        indicator: Rectangle {
            anchors.centerIn: parent
            width: 170
            height: 80
            radius: 40
            color: toggle.checked ? Theme.accent : Theme.surfaceRaised
            border.color: Theme.line
            border.width: 3
            Text {
                x: toggle.checked ? 18 : parent.width - width - 18
                anchors.verticalCenter: parent.verticalCenter
                text: toggle.checked ? "ON" : "OFF"
                color: toggle.checked ? "#1b1b1b" : Theme.textDim
                font.pixelSize: 26
                font.bold: true
            }
            Rectangle {
                x: toggle.checked ? parent.width - width - 8 : 8
                anchors.verticalCenter: parent.verticalCenter
                width: 64
                height: 64
                radius: 32
                color: Theme.text
            }
        }
        Accessible.role: Accessible.CheckBox
        Accessible.name: row.label
        Accessible.checkable: true
        Accessible.checked: checked
    }
}
