import QtQuick
import QtQuick.Controls
import Lantern.Shell

// An on/off switch sized for a thumb, with "On"/"Off" beside the knob so the state does not rest
// on colour alone. `label` names it for screen readers.
Switch {
    id: toggle
    property string label: ""
    implicitWidth: 260
    implicitHeight: Theme.touch
    Accessible.role: Accessible.CheckBox
    Accessible.name: toggle.label
    Accessible.checkable: true
    Accessible.checked: toggle.checked

    indicator: Rectangle {
        width: 160
        height: 80
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        radius: 40
        color: toggle.checked ? Qt.darker(Theme.accent, 1.6) : Theme.surfaceRaised
        border.color: toggle.checked ? Theme.accent : Theme.line
        border.width: 4
        Rectangle {
            x: toggle.checked ? parent.width - width - 8 : 8
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            height: 64
            radius: 32
            color: toggle.checked ? Theme.accent : Theme.textDim
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
    contentItem: Text {
        text: toggle.checked ? "On" : "Off"
        color: Theme.textDim
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.fontSmall
    }
}
