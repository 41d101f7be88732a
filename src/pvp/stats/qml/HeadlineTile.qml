import QtQuick
import Lantern.Shell

// One large figure of a stats block with its label above it ("Wins", "K/D").
Rectangle {
    id: tile
    property string label: ""
    property string value: ""
    property color tint: Theme.text
    implicitHeight: column.implicitHeight + 2 * Theme.gap
    radius: Theme.radius
    color: Theme.surfaceRaised
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value

    Column {
        id: column
        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        Text {
            width: parent.width
            text: tile.label
            color: Theme.textDim
            font.pixelSize: Theme.fontCaption
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            width: parent.width
            text: tile.value !== "" ? tile.value : "–"
            color: tile.tint
            font.family: Theme.displayFont
            font.bold: true
            font.pixelSize: Theme.fontHeadline
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontBody
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }
}
