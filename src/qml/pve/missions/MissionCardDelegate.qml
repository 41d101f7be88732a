import QtQuick
import QtQuick.Layouts
import Lantern

// One mission card: the mission icon (or its acronym), the power level and the reward line with
// its icon; a two-line card adds the alert rewards. The background is tinted by the best rarity.
Rectangle {
    id: card
    property var row
    readonly property bool twoLine: row !== null && row.kind === "twoLine"
    implicitHeight: twoLine ? 230 : 150
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: 2

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: card.row && card.row.tinted ? card.row.tint : "transparent"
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
                source: card.row ? card.row.missionIcon : ""
                sourceSize.width: 100
                sourceSize.height: 100
                fillMode: Image.PreserveAspectFit
            }
            Text {
                anchors.centerIn: parent
                visible: card.row !== null && card.row.missionIcon === ""
                text: card.row ? card.row.acronym : ""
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
                text: card.row ? card.row.powerLevel : ""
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
                icon: card.row ? card.row.rewardIcon : ""
                text: card.row ? card.row.rewards : ""
            }
            RewardLine {
                Layout.fillWidth: true
                visible: card.twoLine
                icon: card.row ? card.row.alertIcon : ""
                text: card.row ? card.row.alertRewards : ""
                textColor: Theme.accent
            }
        }
    }
}
