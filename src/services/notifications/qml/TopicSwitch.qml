import QtQuick
import QtQuick.Controls
import Lantern.Shell

// A thumb-sized switch for one topic. The knob's side and the "ON"/"OFF" word show the state, so
// it never rests on colour alone; assistive tools hear it as a checkable button with its name.
Switch {
    id: toggle
    property string name
    implicitWidth: 220
    implicitHeight: Theme.touch
    Accessible.role: Accessible.CheckBox
    Accessible.name: toggle.name
    Accessible.checkable: true
    Accessible.checked: toggle.checked
    indicator: Rectangle {
        width: 200
        height: 84
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        radius: 42
        color: toggle.checked ? Qt.darker(Theme.accent, 1.6) : Theme.surfaceRaised
        border.color: toggle.checked ? Theme.accent : Theme.line
        border.width: 4
        Text {
            x: toggle.checked ? 22 : parent.width - width - 22
            anchors.verticalCenter: parent.verticalCenter
            text: toggle.checked ? "ON" : "OFF"
            color: Theme.text
            font.bold: true
            font.pixelSize: 28
        }
        Rectangle {
            x: toggle.checked ? parent.width - width - 10 : 10
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            height: 64
            radius: 32
            color: toggle.checked ? Theme.accent : Theme.textDim
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
    contentItem: Item {}
}
