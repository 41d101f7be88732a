import QtQuick
import Lantern.Shell
import Lantern.Stats

// A player's stats for the chosen mode: the player and mode, wins, win rate and K/D as large
// tiles with the two placement counts, then every figure of the mode as a row.
Rectangle {
    id: block
    required property PvPProfileStatsPrefabScriptV2 stats
    property string player: ""
    readonly property int tileColumns: width > 1400 ? 5 : 3
    implicitHeight: column.implicitHeight + 2 * Theme.margin
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: 3

    Column {
        id: column
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Text {
            width: parent.width
            text: block.player
            color: Theme.text
            font.family: Theme.displayFont
            font.bold: true
            font.pixelSize: Theme.fontTitle
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            width: parent.width
            text: block.stats.type
            color: Theme.modeText("pvp")
            font.pixelSize: Theme.fontBody
            elide: Text.ElideRight
        }
        Grid {
            id: tiles
            width: parent.width
            columns: block.tileColumns
            spacing: Theme.gap
            readonly property real tileWidth: (width - (columns - 1) * spacing) / columns
            HeadlineTile { width: tiles.tileWidth; label: "Wins"; value: block.stats.wins; tint: block.stats.winColor }
            HeadlineTile { width: tiles.tileWidth; label: "Win %"; value: block.stats.winPercentage }
            HeadlineTile { width: tiles.tileWidth; label: "K/D"; value: block.stats.killsPerDeath }
            HeadlineTile {
                width: tiles.tileWidth
                visible: block.stats.top2Label !== ""
                label: block.stats.top2Label
                value: block.stats.top2Value
                tint: block.stats.top2Color
            }
            HeadlineTile {
                width: tiles.tileWidth
                visible: block.stats.top3Label !== ""
                label: block.stats.top3Label
                value: block.stats.top3Value
                tint: block.stats.top3Color
            }
        }
        Repeater {
            model: block.stats.rows
            delegate: StatLine {
                width: parent ? parent.width : 0
            }
        }
    }
}
