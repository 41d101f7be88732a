import QtQuick
import Lantern.Backup
import Lantern.Shell

// One import or undo of the record: when and what, and the changes per family.
Rectangle {
    id: box
    required property FamilyCountRow row
    height: column.height + 2 * Theme.gap
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: row.title + ". " + row.summary

    Column {
        id: column
        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        Text {
            width: parent.width
            text: box.row.title
            color: Theme.text
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontBody
        }
        Text {
            width: parent.width
            text: box.row.summary
            color: Theme.textDim
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontCaption
        }
    }
}
