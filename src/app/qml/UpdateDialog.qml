import QtQuick
import Lantern.Shell

// The app-update prompt: versions, patch notes and three choices.
DialogFrame {
    id: root
    readonly property UpdateDialogScript dialog: Shell.updateDialog
    panelState: dialog.panel
    boxHeight: 1500

    Text {
        id: versions
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.pad * 2
        text: root.dialog.versionText
        textFormat: Text.PlainText
        color: Theme.accent
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontBody
    }
    Flickable {
        anchors.top: versions.bottom
        anchors.bottom: buttons.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.pad * 2
        clip: true
        contentHeight: notes.height
        Text {
            id: notes
            width: parent.width
            text: RichText.html(root.dialog.notesText, Theme.fontBody)
            textFormat: Text.RichText
            color: Theme.text
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontSmall
        }
    }
    Column {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.pad * 2
        spacing: Theme.gap
        LanternButton { width: parent.width; text: root.dialog.storeButtonText; tint: Qt.darker(Theme.pve, 2); onClicked: root.dialog.GoToStore() }
        LanternButton { width: parent.width; text: "Skip this version"; onClicked: root.dialog.SkipVersion() }
        LanternButton { width: parent.width; text: "Never show again"; onClicked: root.dialog.NeverShow() }
    }
}
