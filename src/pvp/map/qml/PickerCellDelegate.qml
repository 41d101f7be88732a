import QtQuick
import Lantern.Shell
import Lantern.Map

// One cell of a picture picker: the icon on its rarity card, its name, and a "Vaulted" badge for
// what is no longer in the game. A tap picks it.
Item {
    id: cell
    required property int index
    required property string icon
    required property string card
    required property string name
    required property string rarity
    required property bool vaulted
    required property PvPPickerCells cells
    width: GridView.view ? (GridView.view as GridView).cellWidth : 200
    height: GridView.view ? (GridView.view as GridView).cellHeight : 210

    Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        radius: Theme.radius
        color: area.pressed ? Theme.line : "transparent"
        Image {
            id: back
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, parent.height - 40)
            height: width
            source: cell.card
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
        Image {
            anchors.fill: back
            anchors.margins: 8
            source: cell.icon
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
        Text {
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            text: cell.name
            color: Theme.text
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 26
        }
        Rectangle {
            visible: cell.vaulted
            anchors.top: parent.top
            anchors.right: parent.right
            width: vaultedLabel.implicitWidth + 12
            height: vaultedLabel.implicitHeight + 4
            radius: 8
            color: "#c0392b"
            Text {
                id: vaultedLabel
                anchors.centerIn: parent
                text: "Vaulted"
                color: "white"
                font.pixelSize: 22
                font.bold: true
            }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: cell.cells.tap(cell.index)
    }
    Accessible.role: Accessible.Button
    Accessible.name: cell.name + ", " + cell.rarity + (cell.vaulted ? ", vaulted" : "")
    Accessible.onPressAction: cell.cells.tap(cell.index)
}
