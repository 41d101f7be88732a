import QtQuick
import Lantern.Shell

// One resource: its picture in a frame of its rarity's colour and its name; a tap opens what it
// is used for and where it comes from.
Rectangle {
    id: row
    property string title
    property string image
    property color frameColor: Theme.line
    signal clicked()

    radius: Theme.radius
    color: area.pressed ? Theme.surfaceRaised : Theme.surface
    border.color: Theme.line
    border.width: 3

    Rectangle {
        id: frame
        anchors.left: parent.left
        anchors.leftMargin: Theme.pad
        anchors.verticalCenter: parent.verticalCenter
        width: parent.height - 2 * Theme.pad
        height: width
        radius: Theme.radius
        color: Qt.darker(row.frameColor, 2.4)
        border.color: row.frameColor
        border.width: 8
        Image {
            anchors.fill: parent
            anchors.margins: 18
            source: row.image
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
    Text {
        anchors.left: frame.right
        anchors.leftMargin: Theme.pad * 2
        anchors.right: parent.right
        anchors.rightMargin: Theme.pad
        anchors.verticalCenter: parent.verticalCenter
        text: row.title
        color: Theme.text
        elide: Text.ElideRight
        font.family: Theme.displayFont
        font.pixelSize: Theme.fontTitle
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: row.clicked() }
}
