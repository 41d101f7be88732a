import QtQuick
import Lantern.Shell

// The server's important message; tapping it follows its link, if it has one.
DialogFrame {
    id: root
    readonly property ImportantMessageDialogScript dialog: Shell.importantMessage
    panelState: dialog.panel
    boxHeight: 900

    Text {
        id: heading
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: Theme.pad * 2
        text: "Important"
        color: Theme.accent
        font.family: Theme.displayFont
        font.pixelSize: Theme.fontTitle
    }
    Text {
        anchors.top: heading.bottom
        anchors.bottom: close.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.pad * 2
        text: RichText.html(root.dialog.text, Theme.fontBody)
        textFormat: Text.RichText
        color: Theme.text
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontBody
        MouseArea { anchors.fill: parent; onClicked: root.dialog.openURL() }
    }
    LanternButton {
        id: close
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: Theme.pad * 2
        text: "Dismiss"
        onClicked: root.dialog.dismiss()
    }
}
