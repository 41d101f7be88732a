import QtQuick
import Lantern.Shell

// A thumb-sized tick: a box that shows a check mark and the word "Done" while ticked, so the
// state never rests on colour alone.
Rectangle {
    id: box
    property bool checked: false
    property string name: ""
    signal tapped()
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    radius: Theme.radius
    color: checked ? "#1f5d2e" : Theme.background
    border.color: checked ? "#5fc94b" : Theme.line
    border.width: 5

    Text {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -12
        text: box.checked ? "\u2713" : ""
        color: Theme.text
        font.pixelSize: 72
        font.bold: true
    }
    Text {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        text: box.checked ? "Done" : ""
        color: Theme.text
        font.pixelSize: 24
    }
    MouseArea {
        anchors.fill: parent
        onClicked: box.tapped()
    }
    Accessible.role: Accessible.CheckBox
    Accessible.name: box.name
    Accessible.checkable: true
    Accessible.checked: box.checked
    Accessible.onPressAction: box.tapped()
    Accessible.onToggleAction: box.tapped()
}
