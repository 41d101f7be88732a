import QtQuick
import QtQuick.Layouts
import Lantern.Notifications
import Lantern.Shell

// The one-time offer of item-shop notifications, shown after the shop has loaded.
DialogFrame {
    id: dialog
    required property NotificationPanelScript controller
    boxHeight: column.implicitHeight + 4 * Theme.pad

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.pad * 2
        spacing: Theme.pad * 2
        Text {
            Layout.fillWidth: true
            text: "Item shop notifications"
            color: Theme.accent
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontTitle
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            text: "Would you like a notification each time the item shop changes? You can switch it off any time in the notifications panel."
            color: Theme.text
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontBody
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.pad
            LanternButton {
                objectName: "offerNo"
                Layout.fillWidth: true
                text: "No, thanks"
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: dialog.controller.ShowDialogNo()
            }
            LanternButton {
                objectName: "offerYes"
                Layout.fillWidth: true
                tint: Qt.darker(Theme.accent, 1.8)
                text: "Yes"
                Accessible.role: Accessible.Button
                Accessible.name: "Yes, notify me"
                onClicked: dialog.controller.ShowDialogYes()
            }
        }
    }
}
