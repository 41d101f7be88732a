import QtQuick
import QtQuick.Templates as T
import Lantern.Shell

// An on/off chip (a filter toggle): filled and ticked while on, so its state never rests on colour
// alone. It does not flip itself: it asks through `toggleRequested` and shows `checked` as it is bound.
T.AbstractButton {
    id: chip
    property color accent: Theme.modeColor("")
    signal toggleRequested(bool on)
    implicitWidth: Math.max(Theme.touch, label.implicitWidth + tick.width + 2 * Theme.margin)
    implicitHeight: Theme.touch
    onClicked: chip.toggleRequested(!chip.checked)
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: chip.toggleRequested(!chip.checked)
    Accessible.onToggleAction: chip.toggleRequested(!chip.checked)

    background: Rectangle {
        // The visible pill is a little smaller than the touch area around it.
        anchors.fill: parent
        anchors.topMargin: Theme.gap / 2
        anchors.bottomMargin: Theme.gap / 2
        radius: height / 2
        color: chip.checked ? Qt.darker(chip.accent, 2.4) : Theme.background
        border.color: chip.checked ? chip.accent : Theme.line
        border.width: 3
    }
    Item {
        anchors.fill: parent
        Row {
            anchors.centerIn: parent
            spacing: Theme.gap / 2
            IconGlyph {
                id: tick
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.checked
                width: visible ? size : 0
                size: Theme.fontCaption * 1.2
                name: "check"
                color: Theme.text
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, chip.width - tick.width - 2 * Theme.margin)
                elide: Text.ElideRight
                text: chip.text
                color: chip.checked ? Theme.text : Theme.textDim
                font.pixelSize: Theme.fontCaption
            }
        }
    }
}
