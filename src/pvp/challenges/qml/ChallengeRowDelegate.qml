import QtQuick
import Lantern.Shell
import Lantern.Challenges

// One challenge of a checklist: the tick, the counter and time-limited badges, the text (struck
// through when done), the reward and the video-guide button. In the remaining-challenges list a
// ticked row shows its undo window and then collapses.
Item {
    id: root
    required property BPChallengeCheckPrefabScript modelData
    readonly property BPChallengeCheckPrefabScript challenge: modelData
    width: ListView.view ? ListView.view.width : 0
    visible: root.challenge.shown
    implicitHeight: root.challenge.shown ? card.implicitHeight : 0

    Rectangle {
        id: card
        width: parent.width
        implicitHeight: Math.max(Theme.touch, body.implicitHeight, reward.implicitHeight) + 2 * Theme.gap
        radius: Theme.radius
        color: Theme.surface
        border.color: root.challenge.leaving ? Theme.accent : Theme.line
        border.width: 3

        TickBox {
            id: tick
            objectName: "challengeTick"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: Theme.gap
            checked: root.challenge.isDone
            name: RichText.plain(root.challenge.text) + (root.challenge.isDone ? ", done" : ", not done")
            onTapped: root.challenge.Tapped()
        }
        GuideButton {
            id: video
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.gap
            width: root.challenge.videoVisible ? Theme.touch : 0
            visible: root.challenge.videoVisible
            video: true
            name: "Video guide"
            onTapped: root.challenge.ClickYT()
        }
        Column {
            id: reward
            anchors.right: video.left
            anchors.top: parent.top
            anchors.margins: Theme.gap
            width: root.challenge.rewardIconVisible ? 120 : 0
            visible: root.challenge.rewardIconVisible
            spacing: 4
            Item {
                width: 120
                height: 100
                Image {
                    anchors.centerIn: parent
                    visible: !root.challenge.rewardIsTiers
                    width: 96
                    height: 96
                    source: root.challenge.rewardIcon
                    sourceSize.width: width
                    sourceSize.height: height
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }
                Text {
                    anchors.centerIn: parent
                    visible: root.challenge.rewardIsTiers
                    text: "\u2605"
                    color: Theme.accent
                    font.pixelSize: 80
                }
            }
            Text {
                width: 120
                visible: root.challenge.rewardIsTiers
                text: root.challenge.rewardText
                color: Theme.textDim
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.pixelSize: 24
            }
            Accessible.role: Accessible.StaticText
            Accessible.name: root.challenge.rewardIsTiers ? "Reward: " + root.challenge.rewardText : "Reward item"
        }
        Column {
            id: body
            anchors.left: tick.right
            anchors.right: reward.left
            anchors.top: parent.top
            anchors.margins: Theme.gap
            spacing: 6
            Row {
                spacing: Theme.gap
                visible: root.challenge.counterVisible || root.challenge.timeLimitedVisible
                Badge {
                    visible: root.challenge.counterVisible
                    text: root.challenge.counterText
                    tint: Theme.pve
                }
                Badge {
                    visible: root.challenge.timeLimitedVisible
                    text: "\u23f1 Time limited"
                    tint: Theme.accent
                }
            }
            Text {
                width: parent.width
                text: RichText.html(root.challenge.text, Theme.fontBody)
                textFormat: Text.RichText
                color: Theme.text
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontBody
            }
            LeavingBar {
                objectName: "undoWindow"
                width: parent.width
                running: root.challenge.leaving
                duration: root.challenge.leaveDelayMs
            }
        }
    }
}
