import QtQuick
import QtQuick.Controls
import Lantern.Shell

// A tick of the owned-gear lists: a box and its word, a thumb-sized target; the word says what
// is ticked, and the box shows a check mark, so the state never rests on colour alone. It does
// not flip itself: it shows `checked` as bound and asks through `toggleRequested`.
CheckBox {
    id: box
    property color ink: Theme.text
    signal toggleRequested(bool on)
    checkable: false
    onClicked: box.toggleRequested(!box.checked)
    Accessible.onPressAction: box.toggleRequested(!box.checked)
    Accessible.onToggleAction: box.toggleRequested(!box.checked)
    implicitHeight: Theme.touch
    font.pixelSize: Theme.fontBody
    Accessible.role: Accessible.CheckBox
    Accessible.name: box.text
    Accessible.checkable: true
    Accessible.checked: box.checked

    indicator: Rectangle {
        x: box.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: 72; height: 72; radius: 12
        color: box.checked ? Theme.background : "transparent"
        border.color: box.ink
        border.width: 5
        Text {
            anchors.centerIn: parent
            visible: box.checked
            text: "\u2713"
            color: Theme.accent
            font.pixelSize: 60
            font.bold: true
        }
    }
    contentItem: Text {
        leftPadding: box.indicator.width + Theme.gap
        text: box.text
        color: box.ink
        font: box.font
        verticalAlignment: Text.AlignVCenter
    }
}
