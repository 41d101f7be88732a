import QtQuick
import Lantern.Shell
import Lantern.Stats

// The leaderboard: team size and input, the board's title and state, then the players ranked
// by wins; a row opens that player's stats.
PanelPage {
    id: root
    required property QELLeaderboardScript controller
    title: "Leaderboard"
    mode: "pvp"
    showHelp: true
    onHelpClicked: controller.help()

    Column {
        width: parent.width
        spacing: Theme.gap

        Grid {
            id: choices
            width: parent.width
            columns: 2
            spacing: Theme.gap
            readonly property real cellWidth: (width - spacing) / 2
            ChoiceBox {
                width: choices.cellWidth
                label: "Team"
                options: root.controller.teamLabels
                current: root.controller.teamIndex
                onChosen: function(index) { root.controller.teamChosen(index) }
            }
            ChoiceBox {
                width: choices.cellWidth
                label: "Input"
                options: root.controller.inputLabels
                current: root.controller.inputIndex
                onChosen: function(index) { root.controller.inputChosen(index) }
            }
        }
        Text {
            width: parent.width
            visible: text !== ""
            text: root.controller.titleText
            color: Theme.text
            font.family: Theme.displayFont
            font.bold: true
            font.pixelSize: Theme.fontTitle
            wrapMode: Text.WordWrap
        }
        StatusView {
            width: parent.width
            phase: root.controller.phase
            message: root.controller.phase === "empty" && !root.controller.statusIsError
                     ? "No players on this leaderboard yet." : root.controller.statusText
            age: root.controller.loadedAt !== "" ? "Loaded at " + root.controller.loadedAt : ""
        }
        Repeater {
            model: root.controller.rows
            delegate: LeaderboardRow {
                width: parent ? parent.width : 0
            }
        }
    }
}
