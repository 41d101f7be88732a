import QtQuick
import Lantern.Shell

// Short messages at the bottom of the screen.
Item {
    id: root
    property string message: ""
    Connections {
        target: Shell.device
        function onToastRequested(message: string, durationMs: int) {
            root.message = message
            hideTimer.interval = durationMs
            bubble.opacity = 1
            hideTimer.restart()
        }
    }
    Timer { id: hideTimer; onTriggered: bubble.opacity = 0 }
    Rectangle {
        id: bubble
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 180
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 120, label.implicitWidth + 80)
        height: label.implicitHeight + 50
        radius: Math.min(height / 2, 60)
        color: "#e0222a3d"
        opacity: 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Text {
            id: label
            objectName: "toastText"
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width - 200)
            text: root.message
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontBody
        }
    }
}
