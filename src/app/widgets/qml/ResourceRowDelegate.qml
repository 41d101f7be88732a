import QtQuick
import Lantern.Shell

// One resource: its picture in a frame of its rarity's colour and its name; a tap opens what it
// is used for and where it comes from.
ListRow {
    id: row
    property string image
    leadingWidth: height - 2 * Theme.gap

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Qt.darker(row.frameColor, 2.4)
        border.color: row.frameColor
        border.width: 8
        Image {
            anchors.fill: parent
            anchors.margins: 18
            source: row.image
            sourceSize.width: width
            sourceSize.height: height
            visible: row.image !== "" && status === Image.Ready
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
        Text {
            anchors.centerIn: parent
            visible: row.image === ""
            text: "?"
            color: row.frameColor
            font.pixelSize: 80
        }
    }
}
