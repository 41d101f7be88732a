import QtQuick
import Lantern.Notifications
import Lantern.Shell

// The one-time offer of item-shop notifications, shown after the shop has loaded.
DialogFrame {
    id: dialog
    required property NotificationPanelScript controller
    title: "Item shop notifications"

    Text {
        width: dialog.bodyWidth
        text: "Would you like a notification each time the item shop changes? You can switch it off any time in the notifications panel."
        textFormat: Text.PlainText
        color: Theme.text
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontBody
    }

    buttons: [
        LanternButton {
            objectName: "offerYes"
            width: dialog.buttonWidth
            tint: Qt.darker(Theme.accent, 1.8)
            text: "Yes"
            Accessible.name: "Yes, notify me"
            onClicked: dialog.controller.ShowDialogYes()
        },
        LanternButton {
            objectName: "offerNo"
            width: dialog.buttonWidth
            text: "No, thanks"
            onClicked: dialog.controller.ShowDialogNo()
        }
    ]
}
