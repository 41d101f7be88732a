import QtQuick
import QtQuick.Templates as T
import Lantern.Shell

// A setting: a label, a short hint and a switch; the whole row is the touch target. Like
// ToggleChip it asks through `toggleRequested` and shows `checked` as it is bound. The switch shows
// "On" or "Off" beside its knob.
T.AbstractButton {
    id: row
    property string label
    property string hint
    signal toggleRequested(bool on)
    text: label
    implicitHeight: Math.max(Theme.touch + 2 * Theme.gap, texts.implicitHeight + 2 * Theme.margin)
    onClicked: row.toggleRequested(!row.checked)
    Accessible.role: Accessible.CheckBox
    Accessible.name: label
    Accessible.description: hint
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: row.toggleRequested(!row.checked)
    Accessible.onToggleAction: row.toggleRequested(!row.checked)

    background: Rectangle {
        radius: Theme.radius
        color: row.down ? Theme.surfaceRaised : Theme.surface
        border.color: row.visualFocus ? Theme.accent : Theme.line
        border.width: 3
    }
    Item {
        anchors.fill: parent
        Column {
            id: texts
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            anchors.right: knob.left
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Text {
                width: parent.width
                text: row.label
                color: Theme.text
                wrapMode: Text.WordWrap
                font.family: Theme.displayFont
                font.bold: true
                font.pixelSize: Theme.fontBody
            }
            Text {
                width: parent.width
                visible: row.hint !== ""
                text: row.hint
                color: Theme.textDim
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontCaption
            }
        }
        Rectangle {
            id: knob
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touch * 1.25
            height: Theme.touch * 0.6
            radius: height / 2
            color: row.checked ? Qt.darker(Theme.accent, 1.6) : Theme.surfaceRaised
            border.color: row.checked ? Theme.accent : Theme.line
            border.width: 4
            Text {
                anchors.verticalCenter: parent.verticalCenter
                x: row.checked ? Theme.gap : parent.width - width - Theme.gap
                text: row.checked ? "On" : "Off"
                color: Theme.text
                font.pixelSize: Theme.fontCaption * 0.8
                font.bold: true
            }
            Rectangle {
                x: row.checked ? parent.width - width - 8 : 8
                anchors.verticalCenter: parent.verticalCenter
                width: parent.height - 16
                height: width
                radius: width / 2
                color: row.checked ? Theme.accent : Theme.textDim
                Behavior on x { NumberAnimation { duration: 120 } }
            }
        }
    }
}
