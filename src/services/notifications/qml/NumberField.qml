import QtQuick
import QtQuick.Controls
import Lantern.Shell

// A labelled whole-number field: its label above, the field below; it reports its text when
// editing ends (focus leaves or the player presses enter), not on every key.
Column {
    id: field
    required property string label
    required property string value
    property string placeholder: ""
    property bool decimals: false
    signal finished(string text)
    spacing: 4

    Text {
        width: parent.width
        text: field.label
        color: Theme.textDim
        font.pixelSize: Theme.fontCaption
        wrapMode: Text.WordWrap
    }
    TextField {
        id: input
        width: parent.width
        height: Theme.touch
        color: Theme.text
        placeholderTextColor: Theme.textDim
        leftPadding: Theme.gap
        rightPadding: Theme.gap
        text: field.value
        placeholderText: field.placeholder
        font.pixelSize: Theme.fontBody
        inputMethodHints: field.decimals ? Qt.ImhFormattedNumbersOnly : Qt.ImhDigitsOnly
        Accessible.role: Accessible.EditableText
        Accessible.name: field.label
        onEditingFinished: field.finished(text)
        background: Rectangle {
            radius: Theme.radius
            color: Theme.surface
            border.color: input.activeFocus ? Theme.accent : Theme.line
            border.width: 3
        }
    }
}
