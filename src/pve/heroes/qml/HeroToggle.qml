import QtQuick
import Lantern.Shell

// A thumb-sized tick box with its label: a box that shows a check while on, filled and outlined
// differently too, and exposed to screen readers as a checkable box.
Rectangle {
    id: toggle
    property string text
    property bool checked: false
    property string accessibleName: text
    signal toggled(bool on)

    implicitWidth: 300
    // 48 device-independent pixels on the narrowest phone, whose 360 are the canvas's 1080 units.
    implicitHeight: Math.max(Theme.touch, 150)
    radius: Theme.radius
    color: area.pressed ? Qt.darker(fill, 1.3) : fill
    readonly property color fill: checked ? "#1d2a46" : "#f2f5fb"
    border.color: "#10131a"
    border.width: checked ? 6 : 3

    Accessible.role: Accessible.CheckBox
    Accessible.name: accessibleName
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.focusable: true
    Accessible.onPressAction: toggle.toggled(!toggle.checked)
    Accessible.onToggleAction: toggle.toggled(!toggle.checked)

    Rectangle {
        id: box
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72
        radius: 12
        color: toggle.checked ? Theme.accent : "transparent"
        border.color: toggle.checked ? Theme.accent : "#10131a"
        border.width: 5
        Text {
            anchors.centerIn: parent
            visible: toggle.checked
            text: "\u2713"
            color: "#10131a"
            font.bold: true
            font.pixelSize: 56
        }
    }
    Text {
        anchors.left: box.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: toggle.text
        color: toggle.checked ? Theme.text : "#10131a"
        elide: Text.ElideRight
        font.bold: true
        font.pixelSize: Theme.fontSmall + 2
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: toggle.toggled(!toggle.checked)
    }
}
