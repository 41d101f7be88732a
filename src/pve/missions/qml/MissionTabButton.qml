import QtQuick
import QtQuick.Controls
import Lantern.Shell

// One tab of the mission panel.
TabButton {
    id: control
    implicitHeight: 120
    font.pixelSize: Theme.fontBody
    font.family: Theme.displayFont
    contentItem: Text {
        text: control.text
        font: control.font
        color: control.checked ? Theme.accent : Theme.textDim
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: Theme.radius
        color: control.checked ? Theme.surfaceRaised : "transparent"
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.6
            height: 6
            radius: 3
            color: Theme.accent
            visible: control.checked
        }
    }
}
