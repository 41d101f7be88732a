import QtQuick
import Lantern.Shell

// One statistic of a comparison card: the title with the signed difference, each player's value
// over a bar of its share of the larger one, the better one marked with an arrow and in words.
Column {
    id: row
    required property string title
    required property string plain1
    required property string plain2
    required property int better
    required property string betterBy
    required property string difference
    required property real bar1
    required property real bar2
    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: row.title + ": " + row.plain1 + " against " + row.plain2
                     + (row.better > 0 ? ", player " + row.better + " ahead by " + row.betterBy : "")

    Item {
        width: parent.width
        height: titleText.implicitHeight
        Text {
            id: titleText
            anchors.left: parent.left
            anchors.right: diffText.left
            anchors.rightMargin: Theme.gap
            text: row.title
            color: Theme.textDim
            font.pixelSize: Theme.fontCaption
            elide: Text.ElideRight
        }
        Text {
            id: diffText
            anchors.right: parent.right
            text: row.difference !== "" ? "Δ " + row.difference : ""
            color: Theme.textDim
            font.pixelSize: Theme.fontCaption
        }
    }
    Row {
        width: parent.width
        spacing: Theme.gap
        readonly property real half: (width - spacing) / 2
        Item {
            width: parent.half
            height: Theme.fontBody * 1.5 + 10
            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 8
                width: parent.width * Math.max(0, Math.min(1, row.bar1))
                radius: 4
                color: Qt.darker(Theme.accent, 2.2)
            }
            Text {
                anchors.left: parent.left
                anchors.top: parent.top
                text: (row.better === 1 ? "▲ " : "") + row.plain1
                color: Theme.text
                font.pixelSize: Theme.fontBody
                font.bold: row.better === 1
            }
        }
        Item {
            width: parent.half
            height: Theme.fontBody * 1.5 + 10
            Rectangle {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                height: 8
                width: parent.width * Math.max(0, Math.min(1, row.bar2))
                radius: 4
                color: Qt.darker(Theme.pve, 2.2)
            }
            Text {
                anchors.right: parent.right
                anchors.top: parent.top
                text: row.plain2 + (row.better === 2 ? " ▲" : "")
                color: Theme.text
                font.pixelSize: Theme.fontBody
                font.bold: row.better === 2
            }
        }
    }
    Text {
        width: parent.width
        visible: row.better > 0 && row.betterBy !== ""
        text: "Player " + row.better + " ahead by " + row.betterBy
        color: Theme.textDim
        font.pixelSize: Theme.fontCaption
        horizontalAlignment: row.better === 1 ? Text.AlignLeft : Text.AlignRight
        elide: Text.ElideRight
    }
}
