import QtQuick
import Lantern.Shell

// The server's important message; tapping it follows its link, if it has one.
DialogFrame {
    id: root
    readonly property ImportantMessageDialogScript dialog: Shell.importantMessage
    panelState: dialog.panel
    title: "Important"

    LinkText {
        objectName: "importantText"
        width: root.bodyWidth
        active: root.dialog.hasUrl
        text: root.dialog.text
        textFormat: Text.RichText
        pixelSize: Theme.fontBody
        color: Theme.text
        horizontalAlignment: Text.AlignLeft
        onClicked: root.dialog.openURL()
    }

    buttons: LanternButton {
        width: root.buttonWidth
        text: "Dismiss"
        onClicked: root.dialog.dismiss()
    }
}
