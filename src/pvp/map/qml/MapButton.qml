import QtQuick
import Lantern.Shell

// A compact button that floats over the map.
Rectangle {
    id: button
    property string text: ""
    property string name: ""
    signal tapped()
    implicitWidth: Math.max(Theme.touch * 1.6, label.implicitWidth + 2 * Theme.pad)
    implicitHeight: Theme.touch
    radius: Theme.radius
    opacity: enabled ? 1 : 0.5
    color: area.pressed ? Theme.line : "#f0213052"
    border.color: Theme.accent
    border.width: 3
    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontSmall
        font.bold: true
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.tapped()
    }
    Accessible.role: Accessible.Button
    Accessible.name: button.name
    Accessible.onPressAction: if (button.enabled) button.tapped()
}
