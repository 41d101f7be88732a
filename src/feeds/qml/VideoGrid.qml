pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Lantern.Feeds
import Lantern.Shell

// Video cells two to a row, as the grid model lays them out; says so when there are none.
ListView {
    id: grid
    required property VideoGridModel rows
    property string emptyText
    property bool busy
    model: rows
    clip: true
    spacing: Theme.gap
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { width: 24 }
    delegate: Row {
        id: line
        required property YoutubeNewsPrefabScript leftCell
        required property YoutubeNewsPrefabScript rightCell
        readonly property real cellWidth: (ListView.view.width - 30 - Theme.gap) / 2
        // Both cells of a row are as tall as the taller one.
        readonly property real cellHeight: Math.max(first.implicitHeight, second.implicitHeight)
        spacing: Theme.gap
        VideoCell { id: first; width: line.cellWidth; height: line.cellHeight; video: line.leftCell }
        VideoCell { id: second; width: line.cellWidth; height: line.cellHeight; video: line.rightCell }
    }

    Text {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.pad
        visible: grid.count === 0
        text: grid.busy ? "Fetching videos..." : grid.emptyText
        color: Theme.textDim
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontBody
    }
}
