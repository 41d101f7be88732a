import QtQuick
import Lantern.Shell
import Lantern.Stats

// One mode of the comparison: both players' values side by side, a bar for each, the signed
// difference and who is ahead by how much, in words as well as in the bars' lengths.
Rectangle {
    id: root
    required property PvPCompareProfilePrefabScript card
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
            text: root.card.modeLabel
            color: Theme.modeText("pvp")
            font.family: Theme.displayFont
            font.bold: true
            font.pixelSize: Theme.fontTitle
            elide: Text.ElideRight
        }
        Row {
            width: parent.width
            Text {
                width: parent.width / 2
                text: "1  " + root.card.user1
                color: Theme.accent
                font.pixelSize: Theme.fontBody
                font.bold: true
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Text {
                width: parent.width / 2
                text: root.card.user2 + "  2"
                color: Theme.pve
                font.pixelSize: Theme.fontBody
                font.bold: true
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
        }
        Repeater {
            model: root.card.rows
            delegate: CompareRow {
                width: parent ? parent.width : 0
            }
        }
    }
}
