import QtQuick
import Lantern.Notifications
import Lantern.Shell

// Whether this device has its push token, as an icon and in words, what the panel waits for, and
// the Connect button that tries the services again while there is no token.
Rectangle {
    id: box
    required property NotificationPanelScript controller
    readonly property bool ok: controller.hasToken
    implicitHeight: column.implicitHeight + 2 * Theme.pad
    radius: Theme.radius
    color: Theme.surface
    border.color: ok ? Theme.pve : Theme.error
    border.width: 4

    Column {
        id: column
        x: Theme.pad
        y: Theme.pad
        width: parent.width - 2 * Theme.pad
        spacing: Theme.gap
        Item {
            width: parent.width
            height: Math.max(sign.height, stateText.implicitHeight)
            Rectangle {
                id: sign
                objectName: box.ok ? "tokenOk" : "tokenMissing"
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.fontBody * 2.2
                height: width
                radius: width / 2
                color: box.ok ? Qt.darker(Theme.pve, 2) : Qt.darker(Theme.error, 2)
                border.color: box.ok ? Theme.pve : Theme.error
                border.width: 6
                Accessible.ignored: true
                Text {
                    anchors.centerIn: parent
                    text: box.ok ? "\u2713" : "!"
                    color: Theme.text
                    font.bold: true
                    font.pixelSize: Theme.fontBody * 1.3
                }
            }
            Text {
                id: stateText
                objectName: "tokenStateText"
                anchors.left: sign.right
                anchors.leftMargin: Theme.gap * 2
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: box.ok ? "Connected: this device has its push token" : "Not connected: no push token yet"
                textFormat: Text.PlainText
                color: Theme.text
                wrapMode: Text.WordWrap
                font.family: Theme.displayFont
                font.bold: true
                font.pixelSize: Theme.fontBody
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Text {
            objectName: "connectionText"
            width: parent.width
            visible: text !== ""
            text: box.controller.connectionText
            textFormat: Text.PlainText
            color: Theme.textDim
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontSmall
        }
        LanternButton {
            objectName: "connectButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !box.ok
            glyph: "refresh"
            text: "Connect"
            Accessible.name: "Connect to the push service"
            onClicked: box.controller.refreshStatus()
        }
    }
}
