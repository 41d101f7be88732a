import QtQuick
import QtQuick.Controls
import Lantern.Shell

// A number field of the gear views: its caption above a framed box with a number keyboard; the
// caption is also its accessible name.
Column {
    id: root
    property string caption
    property string placeholder
    property alias text: field.text
    signal edited(string text)
    spacing: 6

    Text {
        width: parent.width
        text: root.caption
        color: Theme.textDim
        elide: Text.ElideRight
        font.pixelSize: Theme.fontSmall
    }
    TextField {
        id: field
        width: parent.width
        height: Theme.touch
        leftPadding: Theme.pad
        rightPadding: Theme.pad
        placeholderText: root.placeholder
        placeholderTextColor: Theme.textDim
        color: Theme.text
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        verticalAlignment: TextInput.AlignVCenter
        font.pixelSize: Theme.fontBody
        Accessible.role: Accessible.EditableText
        Accessible.name: root.caption
        onTextEdited: root.edited(field.text)
        background: Rectangle {
            radius: Theme.radius
            color: Theme.surface
            border.color: field.activeFocus ? Theme.accent : Theme.line
            border.width: field.activeFocus ? 5 : 3
        }
    }
}
