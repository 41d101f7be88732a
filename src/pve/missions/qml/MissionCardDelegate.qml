import QtQuick
import Lantern.Missions
import Lantern.Shell

// One mission card: the mission icon (or its acronym), the power level and the reward line with
// its icon; a two-line card adds the alert rewards, tagged as such. The background is tinted by
// the best rarity, and a letter badge names that rarity so it does not rest on colour alone.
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
    property string rarity: ""
    readonly property real minHeight: twoLine ? 230 : 150
    implicitHeight: Math.max(minHeight, lines.implicitHeight + 2 * Theme.gap, level.implicitHeight + 2 * Theme.gap)
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: 2
    Accessible.role: Accessible.ListItem
    Accessible.name: "Power " + powerLevel + ". " + rewards.replace(/\u00a0/g, " ")
                     + (twoLine ? ". Alert: " + alertRewards.replace(/\u00a0/g, " ") : "")
                     + (rarity !== "" ? ". " + rarity : "")

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: card.tinted ? card.tint : "transparent"
    }

    Rectangle {
        id: emblem
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 118
        height: 118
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
        // The rarity the tint stands for, as a letter.
        Rectangle {
            objectName: "rarityBadge"
            visible: card.rarity !== ""
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: -8
            width: badge.implicitWidth + 16
            height: width
            radius: width / 2
            color: Theme.background
            border.color: Theme.text
            border.width: 2
            Text {
                id: badge
                anchors.centerIn: parent
                text: card.rarity.charAt(0)
                color: Theme.text
                font.pixelSize: Theme.fontCaption
                font.bold: true
            }
        }
    }

    Column {
        id: level
        anchors.left: emblem.right
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 130
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "PL"
            color: Theme.textDim
            font.pixelSize: Theme.fontCaption
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.powerLevel
            textFormat: Text.PlainText
            color: Theme.accent
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontBody
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
    }

    Column {
        id: lines
        anchors.left: level.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        RewardLine {
            width: parent.width
            icon: card.rewardIcon
            text: card.rewards
        }
        RewardLine {
            width: parent.width
            visible: card.twoLine
            icon: card.alertIcon
            text: card.alertRewards
            tag: "ALERT"
            textColor: Theme.accent
        }
    }
}
