import QtQuick
import QtQuick.Controls
import Lantern.Shell

// A one-line text field on the app's surface, touch-sized, with its name for assistive
// technology.
TextField {
    id: field
    property string name: ""
    height: Theme.touch
    font.pixelSize: Theme.fontBody
    color: Theme.text
    placeholderTextColor: Theme.textDim
    leftPadding: Theme.gap
    rightPadding: Theme.gap
    inputMethodHints: Qt.ImhNoPredictiveText
    Accessible.role: Accessible.EditableText
    Accessible.name: name
    background: Rectangle {
        radius: Theme.radius
        color: Theme.surface
        border.color: field.activeFocus ? Theme.accent : Theme.line
        border.width: 3
    }
}
