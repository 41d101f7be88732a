import QtQuick
import Lantern.Feeds
import Lantern.Shell

// One article: title, message (hidden when empty, so the row shrinks) and date. A tap opens it.
Rectangle {
    id: row
    required property NewsPrefabScript prefab
    implicitHeight: column.implicitHeight + 2 * Theme.pad
    radius: Theme.radius
    color: area.pressed ? Theme.surfaceRaised : Theme.surface
    border.color: Theme.line
    border.width: 3
    Accessible.role: Accessible.Link
    Accessible.name: prefab.title
    Accessible.description: prefab.posted
    Accessible.onPressAction: prefab.clicked()

    Column {
        id: column
        x: Theme.pad
        y: Theme.pad
        width: parent.width - 2 * Theme.pad
        spacing: 8
        Text {
            width: parent.width
            text: row.prefab.title
            textFormat: Text.PlainText
            color: Theme.text
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontBody
        }
        Text {
            objectName: "newsMessage"
            width: parent.width
            visible: row.prefab.hasMessage
            text: row.prefab.message
            textFormat: Text.PlainText
            color: Theme.textDim
            wrapMode: Text.WordWrap
            maximumLineCount: 4
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSmall
        }
        Text {
            width: parent.width
            text: row.prefab.posted
            textFormat: Text.PlainText
            color: Theme.accent
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSmall
        }
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: row.prefab.clicked() }
}
