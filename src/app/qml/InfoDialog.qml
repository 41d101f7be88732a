import QtQuick
import Lantern.Shell

// The shared information dialog: a title, a scrolling body and a close button.
DialogFrame {
    id: root
    required property DialogPanelScript dialog
    panelState: dialog.panel
    title: dialog.title
    titleFormat: Text.RichText

    Text {
        id: bodyLabel
        objectName: "infoBody"
        width: root.bodyWidth
        text: RichText.html(root.dialog.text, Theme.fontBody)
        textFormat: Text.RichText
        color: Theme.text
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        font.pixelSize: Theme.fontBody
    }

    buttons: LanternButton {
        objectName: "infoClose"
        width: root.buttonWidth
        text: "Close"
        onClicked: root.panelState.close()
    }
}
