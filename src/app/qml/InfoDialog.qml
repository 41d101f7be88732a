import QtQuick
import Lantern.Shell

// The shared information dialog: a title, a scrolling body and a close button.
DialogFrame {
    id: root
    required property DialogPanelScript dialog
    panelState: dialog.panel

    Text {
        id: titleLabel
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.pad * 2
        text: RichText.html(root.dialog.title, Theme.fontTitle)
        textFormat: Text.RichText
        color: Theme.accent
        wrapMode: Text.WordWrap
        font.family: Theme.displayFont
        font.pixelSize: Theme.fontTitle
    }
    Flickable {
        anchors.top: titleLabel.bottom
        anchors.bottom: closeButton.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.pad * 2
        clip: true
        contentHeight: bodyLabel.height
        Text {
            id: bodyLabel
            width: parent.width
            text: RichText.html(root.dialog.text, Theme.fontBody)
            textFormat: Text.RichText
            color: Theme.text
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontBody
        }
    }
    LanternButton {
        id: closeButton
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: Theme.pad * 2
        text: "Close"
        onClicked: root.panelState.close()
    }
}
