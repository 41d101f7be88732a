import QtQuick
import Lantern.Shell

// The app-update prompt: versions, patch notes and three choices.
DialogFrame {
    id: root
    readonly property UpdateDialogScript dialog: Shell.updateDialog
    panelState: dialog.panel
    title: "Update available"

    Column {
        width: root.bodyWidth
        spacing: Theme.gap
        Text {
            width: parent.width
            text: root.dialog.versionText
            textFormat: Text.PlainText
            color: Theme.accent
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontBody
        }
        Text {
            objectName: "patchNotes"
            width: parent.width
            text: RichText.html(root.dialog.notesText, Theme.fontBody)
            textFormat: Text.RichText
            color: Theme.text
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font.pixelSize: Theme.fontBody
        }
    }

    buttons: [
        LanternButton { width: root.buttonWidth; text: root.dialog.storeButtonText; tint: Theme.pveBar; onClicked: root.dialog.GoToStore() },
        LanternButton { width: root.buttonWidth; text: "Skip this version"; onClicked: root.dialog.SkipVersion() },
        LanternButton { width: root.buttonWidth; text: "Never show again"; onClicked: root.dialog.NeverShow() }
    ]
}
