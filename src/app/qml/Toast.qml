import QtQuick
import Lantern.Shell

// Short messages at the bottom of the screen.
Item {
    id: root
    property string message: ""
    Connections {
        target: Shell.device
        function onToastRequested(message) {
            root.message = message
            bubble.opacity = 1
            hideTimer.restart()
        }
    }
    Timer { id: hideTimer; interval: 2500; onTriggered: bubble.opacity = 0 }
    Rectangle {
        id: bubble
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 180
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 120, label.implicitWidth + 80)
        height: label.implicitHeight + 50
        radius: height / 2
        color: "#e0222a3d"
        opacity: 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Text {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width - 200)
            text: root.message
            textFormat: Text.PlainText
            color: Theme.text
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontBody
        }
    }
}
