import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Lantern.Shell

// A touch-sized button that shows a vector icon. `text` is its accessible name ("Back", "Help"):
// it is never drawn, but assistive technology reads it.
T.AbstractButton {
    id: control
    property string glyph: ""
    property color color: Theme.text
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: control.clicked()

    contentItem: Item {
        IconGlyph {
            anchors.centerIn: parent
            size: Math.min(parent.width, parent.height) * 0.6
            name: control.glyph
            color: control.color
            opacity: control.enabled ? 1 : 0.4
        }
    }
    background: Rectangle {
        radius: width / 2
        color: control.down ? Theme.surfaceRaised : "transparent"
    }
}
