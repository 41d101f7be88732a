import QtQuick
import QtQuick.Controls
import Lantern.Shell

// The app's large touch button.
Button {
    id: control
    property color tint: Theme.surfaceRaised
    implicitHeight: Theme.touch
    implicitWidth: 420
    font.pixelSize: Theme.fontBody
    font.family: Theme.displayFont
    contentItem: Text {
        text: control.text
        color: Theme.text
        font: control.font
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: Theme.radius
        color: control.down ? Qt.darker(control.tint, 1.3) : control.tint
        border.color: Theme.line
        border.width: 3
    }
}
