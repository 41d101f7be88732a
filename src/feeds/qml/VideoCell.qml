import QtQuick
import Lantern.Feeds
import Lantern.Images
import Lantern.Shell

// One video: its thumbnail (through the image cache, once requested; the "N/A" picture when it
// could not be fetched), title and date. A tap opens the video's watch page. Without a video (a
// row's missing second cell) it shows nothing.
Rectangle {
    id: cell
    required property YoutubeNewsPrefabScript video
    visible: video !== null
    readonly property string thumb: video ? video.thumbnail.source : ""
    readonly property bool thumbFailed: video !== null && video.thumbnail.failed && thumb === ""
    implicitHeight: column.implicitHeight + 2 * Theme.gap
    radius: Theme.radius
    color: area.pressed ? Theme.surfaceRaised : Theme.surface
    border.color: Theme.line
    border.width: 3
    Accessible.role: Accessible.Link
    Accessible.name: video ? "Video: " + video.title : ""
    Accessible.description: video ? video.date : ""
    Accessible.onPressAction: if (video) video.Clicked()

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
                source: cell.thumb !== "" ? cell.thumb : Images.placeholder(cell.thumbFailed ? "bigNA" : "loading")
                // A thumbnail covers the cell (cropped), so it is decoded to cover it.
                sourceSize.width: width
                sourceSize.height: height
                fillMode: cell.thumb !== "" ? Image.PreserveAspectCrop : Image.PreserveAspectFit
                asynchronous: true
                Accessible.ignored: true
            }
        }
        Text {
            width: parent.width
            text: cell.video ? cell.video.title : ""
            textFormat: Text.PlainText
            color: Theme.text
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSmall
        }
        Text {
            width: parent.width
            text: cell.video ? cell.video.date : ""
            textFormat: Text.PlainText
            color: Theme.textDim
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSmall * 0.9
        }
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: if (cell.video) cell.video.Clicked() }
}
