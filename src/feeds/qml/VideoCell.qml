import QtQuick
import Lantern.Feeds
import Lantern.Images
import Lantern.Shell

// One video: its thumbnail (through the image cache, once requested), title and date. A tap
// opens the video's watch page.
Rectangle {
    id: cell
    required property YoutubeNewsPrefabScript video
    implicitHeight: column.implicitHeight + 2 * Theme.gap
    radius: Theme.radius
    color: area.pressed ? Theme.surfaceRaised : Theme.surface
    border.color: Theme.line
    border.width: 3
    Accessible.role: Accessible.Link
    Accessible.name: "Video: " + video.title
    Accessible.description: video.date
    Accessible.onPressAction: video.Clicked()

    Column {
        id: column
        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        spacing: 8
        Rectangle {
            width: parent.width
            height: width * 9 / 16
            color: Theme.background
            radius: Theme.radius / 2
            clip: true
            Image {
                objectName: "videoThumb"
                anchors.fill: parent
                source: cell.video.thumbnail.source !== "" ? cell.video.thumbnail.source
                                                           : Images.placeholder("loading")
                fillMode: cell.video.thumbnail.source !== "" ? Image.PreserveAspectCrop : Image.PreserveAspectFit
                asynchronous: true
                Accessible.ignored: true
            }
            Rectangle {
                anchors.centerIn: parent
                width: 110; height: 110; radius: 55
                color: "#a0000000"
                Text {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: 6
                    text: "\u25b6"
                    color: Theme.text
                    font.pixelSize: 56
                }
            }
        }
        Text {
            width: parent.width
            text: cell.video.title
            textFormat: Text.PlainText
            color: Theme.text
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSmall
        }
        Text {
            width: parent.width
            text: cell.video.date
            textFormat: Text.PlainText
            color: Theme.textDim
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSmall * 0.9
        }
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: cell.video.Clicked() }
}
