import QtQuick
import Lantern.Shell
import Lantern.Ads

// The demo service's placeholder ad, full screen over everything: what it is, a countdown with
// its bar, and the button that skips the skippable ad after a few seconds or closes either ad at
// its end. Taps elsewhere go nowhere while it plays.
Rectangle {
    id: root
    readonly property DemoAdService demo: AdControllerScript.demoAd
    visible: demo !== null && demo.playing
    color: "#05070d"
    z: 10000

    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, Theme.readableWidth)
        spacing: Theme.margin

        Text {
            objectName: "demoAdTitle"
            width: parent.width
            text: root.demo ? "Demo " + root.demo.title : ""
            color: Theme.accent
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: Theme.displayFont
            font.bold: true
            font.pixelSize: Theme.fontHeadline
        }
        Text {
            width: parent.width
            text: "A placeholder that stands in for a video ad on this device. No video plays."
            color: Theme.textDim
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontBody
        }
        Text {
            objectName: "demoAdCountdown"
            width: parent.width
            text: root.demo ? (root.demo.finished ? "Finished" : root.demo.remainingSeconds + " s left") : ""
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.displayFont
            font.bold: true
            font.pixelSize: Theme.fontTitle
        }
        Rectangle {
            width: parent.width
            height: Theme.gap
            radius: height / 2
            color: Theme.surfaceRaised
            Rectangle {
                width: parent.width * (root.demo ? root.demo.progress : 0)
                height: parent.height
                radius: parent.radius
                color: Theme.accent
            }
            Accessible.role: Accessible.ProgressBar
            Accessible.name: "Ad progress"
        }
        LanternButton {
            objectName: "demoAdSkip"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width)
            enabled: root.demo !== null && root.demo.canSkip
            opacity: enabled ? 1 : 0.6
            text: root.demo ? root.demo.actionText : ""
            onClicked: root.demo.skip()
        }
    }
}
