import QtQuick
import Lantern.Shell
import Lantern.Ads

// The menu's ad line: when the next ad is due, and while the cooldown runs the reward box that
// offers the rewarded ad early, with the hint beside it.
Column {
    id: root
    readonly property AdControllerScript ads: AdControllerScript
    spacing: Theme.gap / 2

    Text {
        objectName: "nextAdLabel"
        width: root.width
        text: root.ads.nextAdText
        visible: text !== ""
        color: Theme.textDim
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontCaption
    }

    Row {
        visible: root.ads.rewardBoxVisible
        width: root.width
        spacing: Theme.gap
        Text {
            id: rewardText
            width: root.width - watch.width - parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: root.ads.rewardBoxText
            color: Theme.text
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontCaption
        }
        LanternButton {
            id: watch
            objectName: "rewardBoxButton"
            width: Math.min(implicitWidth, root.width / 2)
            text: "Watch Ad"
            glyph: "next"
            onClicked: root.ads.showRewardAd(true)
        }
    }
}
