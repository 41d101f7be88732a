import QtQuick
import QtQuick.Controls
import Lantern.Shell

// One setting: a label, a short hint and a switch that shows the stored value.
Rectangle {
    id: row
    property string label
    property string hint
    property bool checked
    signal toggled(bool on)

    height: 200
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: 3

    Column {
        anchors.left: parent.left
        anchors.leftMargin: Theme.pad * 2
        anchors.right: toggle.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Text {
            width: parent.width
            text: row.label
            color: Theme.text
            elide: Text.ElideRight
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontBody
        }
        Text {
            width: parent.width
            text: row.hint
            color: Theme.textDim
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontSmall
        }
    }
    Switch {
        id: toggle
        anchors.right: parent.right
        anchors.rightMargin: Theme.pad * 2
        anchors.verticalCenter: parent.verticalCenter
        width: 180
        height: Theme.touch
        checked: row.checked
        onToggled: row.toggled(checked)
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
        contentItem: Item {}
    }
}
