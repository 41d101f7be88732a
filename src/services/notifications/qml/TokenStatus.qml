import QtQuick
import QtQuick.Layouts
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

    ColumnLayout {
        id: column
        x: Theme.pad
        y: Theme.pad
        width: parent.width - 2 * Theme.pad
        spacing: Theme.gap
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap * 2
            Rectangle {
                objectName: box.ok ? "tokenOk" : "tokenMissing"
                Layout.preferredWidth: 110
                Layout.preferredHeight: 110
                radius: 55
                color: box.ok ? Qt.darker(Theme.pve, 2) : Qt.darker(Theme.error, 2)
                border.color: box.ok ? Theme.pve : Theme.error
                border.width: 6
                Accessible.ignored: true
                Text {
                    anchors.centerIn: parent
                    text: box.ok ? "\u2713" : "!"
                    color: Theme.text
                    font.bold: true
                    font.pixelSize: 70
                }
            }
            Text {
                objectName: "tokenStateText"
                Layout.fillWidth: true
                text: box.ok ? "Connected: this device has its push token" : "Not connected: no push token yet"
                color: Theme.text
                wrapMode: Text.WordWrap
                font.family: Theme.displayFont
                font.pixelSize: Theme.fontBody
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Text {
            objectName: "connectionText"
            Layout.fillWidth: true
            visible: text !== ""
            text: box.controller.connectionText
            color: Theme.textDim
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontSmall
        }
        LanternButton {
            objectName: "connectButton"
            Layout.alignment: Qt.AlignHCenter
            visible: !box.ok
            text: "Connect"
            Accessible.role: Accessible.Button
            Accessible.name: "Connect to the push service"
            onClicked: box.controller.refreshStatus()
        }
    }
}
