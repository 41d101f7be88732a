import QtQuick
import Lantern.Shell

// One row of a titled-text list: the entry's title; a tap opens it.
Rectangle {
    id: row
    property string title
    signal clicked()

    radius: Theme.radius
    color: area.pressed ? Theme.surfaceRaised : Theme.surface
    border.color: Theme.line
    border.width: 3

    Text {
        anchors.fill: parent
        anchors.leftMargin: Theme.pad * 2
        anchors.rightMargin: 90
        verticalAlignment: Text.AlignVCenter
        text: RichText.html(row.title, Theme.fontBody)
        textFormat: Text.RichText
        color: Theme.text
        elide: Text.ElideRight
        maximumLineCount: 2
        wrapMode: Text.WordWrap
        font.family: Theme.displayFont
        font.pixelSize: Theme.fontBody
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: Theme.pad * 2
        anchors.verticalCenter: parent.verticalCenter
        text: "\u203A"
        color: Theme.accent
        font.pixelSize: 80
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: row.clicked() }
}
