import QtQuick
import Lantern.Cosmetics
import Lantern.Shell

// One section of the item shop: its title as a header and its cards in rows of three.
Column {
    id: root
    required property SalesGroupPrefabScript group
    spacing: 12

    Rectangle {
        width: parent.width
        height: 100
        radius: Theme.radius
        color: Theme.surfaceRaised
        Accessible.role: Accessible.Heading
        Accessible.name: root.group.title
        Text {
            anchors.fill: parent
            anchors.leftMargin: Theme.pad
            anchors.rightMargin: Theme.pad
            text: root.group.title
            textFormat: Text.PlainText
            color: root.group.empty ? Theme.textDim : Theme.text
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontBody
            font.bold: true
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }
    Repeater {
        model: root.group.rows
        delegate: CardRow {
            width: parent ? parent.width : implicitWidth
        }
    }
}
