import QtQuick
import Lantern.Shell
import Lantern.Ads

// The dialog that opens when an ad is due: a skippable ad, a rewarded ad, or postponing, which
// says in words when a recent postpone blocks it.
DialogFrame {
    id: root
    readonly property AdControllerScript ads: AdControllerScript
    panelState: ads.dialogPanel
    title: "Ad Time"

    Text {
        width: root.bodyWidth
        text: root.ads.dialogText
        color: Theme.text
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontBody
    }

    buttons: [
        LanternButton {
            objectName: "regularAdButton"
            width: Math.floor(root.buttonWidth)
            text: "Skippable Ad: no Ads for " + root.ads.regularButtonText
            onClicked: root.ads.showRegularAd()
        },
        LanternButton {
            objectName: "rewardAdButton"
            width: Math.floor(root.buttonWidth)
            tint: Theme.pveBar
            text: "Full Ad: no Ads for " + root.ads.rewardButtonText
            onClicked: root.ads.showRewardAd(false)
        },
        LanternButton {
            objectName: "postponeAdButton"
            width: Math.floor(root.buttonWidth)
            enabled: root.ads.postponeEnabled
            opacity: root.ads.postponeOpacity
            text: root.ads.postponeEnabled ? "Postpone 30 min" : "Postpone (not now: postponed recently)"
            onClicked: root.ads.postponeAd()
        }
    ]
}
