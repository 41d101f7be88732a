import QtQuick
import Lantern.Shell
import Lantern.Links

// The question before sharing the app: its two answers; closing it any other way answers no.
DialogFrame {
    id: root
    readonly property TwoButtonAlert alert: RateMeScript.shareAlert
    panelState: RateMeScript.shareAlertPanel
    title: alert.title

    Text {
        width: root.bodyWidth
        text: root.alert.message
        color: Theme.text
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontBody
    }

    buttons: [
        LanternButton { objectName: "shareYes"; width: Math.floor(root.buttonWidth); text: root.alert.firstButton; tint: Theme.pveBar; onClicked: root.alert.choose(0) },
        LanternButton { objectName: "shareNo"; width: Math.floor(root.buttonWidth); text: root.alert.secondButton; onClicked: root.alert.choose(1) }
    ]
}
