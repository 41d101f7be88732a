import QtQuick
import Lantern.Shell
import Lantern.Stats

// One row of a Save the World profile: its icon when the app ships one, the title and the value.
Rectangle {
    id: row
    required property StWStatsRowPrefab item
    implicitHeight: Math.max(Theme.touch, texts.implicitHeight + Theme.gap)
    radius: Theme.radius
    color: Theme.surface
    Accessible.role: Accessible.StaticText
    Accessible.name: item.title + ": " + item.value

    Image {
        id: icon
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: row.item.hasIcon ? Theme.touch * 0.8 : 0
        height: width
        visible: row.item.hasIcon
        source: row.item.iconSource
        sourceSize.width: 128
        sourceSize.height: 128
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
    Row {
        id: texts
        anchors.left: icon.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap
        Text {
            width: parent.width - valueText.width - parent.spacing
            text: row.item.title
            color: Theme.textDim
            font.pixelSize: Theme.fontBody
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            id: valueText
            width: Math.min(implicitWidth, parent.width * 0.5)
            text: row.item.value
            color: Theme.text
            font.pixelSize: Theme.fontBody
            font.bold: true
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
}
