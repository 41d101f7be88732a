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
        Accessible.role: Accessible.CheckBox
        Accessible.name: row.label
        Accessible.checkable: true
        Accessible.checked: checked
    }
}
