import QtQuick
import QtQuick.Layouts
import Lantern.Missions
import Lantern.Shell

// One mission card: the mission icon (or its acronym), the power level and the reward line with
// its icon; a two-line card adds the alert rewards. The background is tinted by the best rarity.
Rectangle {
    id: card
    property bool twoLine: false
    property string rewards
    property string alertRewards
    property string acronym
    property string powerLevel
    property string rewardIcon
    property string alertIcon
    property string missionIcon
    property bool tinted: false
    property color tint: "transparent"
    implicitHeight: twoLine ? 230 : 150
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: 2

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: card.tinted ? card.tint : "transparent"
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.pad
        spacing: Theme.gap

        Rectangle {
            Layout.preferredWidth: 118
            Layout.preferredHeight: 118
            radius: 59
            color: Theme.background
            border.color: Theme.line
            border.width: 3
            Image {
                anchors.fill: parent
                anchors.margins: 10
                visible: source != ""
                source: card.missionIcon
                sourceSize.width: 100
                sourceSize.height: 100
                fillMode: Image.PreserveAspectFit
            }
            Text {
                anchors.centerIn: parent
                visible: card.missionIcon === ""
                text: card.acronym
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.displayFont
                font.pixelSize: 38
                font.bold: true
            }
        }

        Column {
            Layout.preferredWidth: 110
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "PL"
                color: Theme.textDim
                font.pixelSize: 26
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: card.powerLevel
                color: Theme.accent
                font.family: Theme.displayFont
                font.pixelSize: 52
                font.bold: true
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8
            RewardLine {
                Layout.fillWidth: true
                icon: card.rewardIcon
                text: card.rewards
            }
            RewardLine {
                Layout.fillWidth: true
                visible: card.twoLine
                icon: card.alertIcon
                text: card.alertRewards
                textColor: Theme.accent
            }
        }
    }
}
