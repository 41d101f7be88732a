import QtQuick
import Lantern.Shell

// The question before an action that cannot be undone: the action's own button and "Cancel".
DialogFrame {
    id: root
    readonly property ConfirmDialogScript dialog: Shell.confirm
    panelState: dialog.panel
    title: dialog.title

    Text {
        width: root.bodyWidth
        text: root.dialog.text
        textFormat: Text.PlainText
        color: Theme.text
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontBody
    }

    buttons: [
        LanternButton { objectName: "confirmButton"; width: root.buttonWidth; text: root.dialog.confirmText; tint: Theme.errorSurface; onClicked: root.dialog.confirm() },
        LanternButton { objectName: "cancelButton"; width: root.buttonWidth; text: "Cancel"; onClicked: root.dialog.cancel() }
    ]
}
