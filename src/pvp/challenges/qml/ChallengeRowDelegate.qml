import QtQuick
import QtQuick.Layouts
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
        implicitHeight: Math.max(Theme.touch, body.implicitHeight) + 2 * Theme.gap
        radius: Theme.radius
        color: Theme.surface
        border.color: root.challenge.leaving ? Theme.accent : Theme.line
        border.width: 3

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.gap

            TickBox {
                Layout.alignment: Qt.AlignTop
                checked: root.challenge.isDone
                name: RichText.plain(root.challenge.text) + (root.challenge.isDone ? ", done" : ", not done")
                onTapped: root.challenge.Tapped()
            }
            ColumnLayout {
                id: body
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 6
                Flow {
                    Layout.fillWidth: true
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
                    Layout.fillWidth: true
                    text: RichText.html(root.challenge.text, Theme.fontBody)
                    textFormat: Text.RichText
                    color: Theme.text
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.fontBody
                }
                LeavingBar {
                    Layout.fillWidth: true
                    running: root.challenge.leaving
                    duration: root.challenge.leaveDelayMs
                }
            }
            Column {
                Layout.alignment: Qt.AlignTop
                visible: root.challenge.rewardIconVisible
                spacing: 4
                width: 120
                Item {
                    width: 120
                    height: 100
                    Image {
                        anchors.centerIn: parent
                        visible: !root.challenge.rewardIsTiers
                        width: 96
                        height: 96
                        source: root.challenge.rewardIcon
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
                    text: root.challenge.rewardText
                    color: Theme.textDim
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    font.pixelSize: 24
                }
                Accessible.role: Accessible.StaticText
                Accessible.name: "Reward: " + root.challenge.rewardText
            }
            GuideButton {
                visible: root.challenge.videoVisible
                Layout.alignment: Qt.AlignTop
                video: true
                name: "Video guide"
                onTapped: root.challenge.ClickYT()
            }
        }
    }
}
