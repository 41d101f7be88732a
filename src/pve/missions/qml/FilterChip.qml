import QtQuick
import Lantern.Shell

// One filter toggle: a rounded chip that is filled while on.
Rectangle {
    id: chip
    property string text
    property bool checked: true
    signal toggled(bool on)
    implicitWidth: label.implicitWidth + 2 * Theme.pad + 40
    implicitHeight: 96
    radius: height / 2
    color: checked ? Qt.darker(Theme.pve, 2.4) : Theme.background
    border.color: checked ? Theme.pve : Theme.line
    border.width: 3

    Text {
        id: label
        anchors.centerIn: parent
        text: (chip.checked ? "\u2713 " : "") + chip.text
        color: chip.checked ? Theme.text : Theme.textDim
        font.pixelSize: Theme.fontSmall
    }
    MouseArea {
        anchors.fill: parent
        onClicked: chip.toggled(!chip.checked)
    }
}
