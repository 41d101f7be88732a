import QtQuick
import Lantern.Shell

// A thumb-sized button with a glyph: a guide picture by default, a video guide with `video`.
Rectangle {
    id: button
    property bool video: false
    property string name: ""
    signal tapped()
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    radius: Theme.radius
    color: area.pressed ? Theme.line : Theme.surfaceRaised
    border.color: Theme.line
    border.width: 3

    Text {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -10
        text: button.video ? "\u25b6" : "\u25a3"
        color: button.video ? "#ff5a5a" : Theme.accent
        font.pixelSize: 56
    }
    Text {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        text: button.video ? "Video" : "Guide"
        color: Theme.textDim
        font.pixelSize: 24
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.tapped()
    }
    Accessible.role: Accessible.Button
    Accessible.name: button.name
    Accessible.onPressAction: button.tapped()
}
