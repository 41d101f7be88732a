import QtQuick

// One letter or number of the map's grid strips, dark on a light tile so it reads on any ground.
Rectangle {
    id: tile
    property alias text: label.text
    width: 56
    height: 56
    radius: 10
    color: "#e6f2f5fb"
    border.color: "#0d1524"
    border.width: 2
    Text {
        id: label
        anchors.centerIn: parent
        color: "#0d1524"
        font.pixelSize: 40
        font.bold: true
    }
}
