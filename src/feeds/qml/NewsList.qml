import QtQuick
import QtQuick.Controls
import Lantern.Feeds
import Lantern.Shell

// One list of articles; says so when it is empty.
ListView {
    id: list
    required property NewsListModel rows
    property string emptyText
    property bool busy
    model: rows
    clip: true
    spacing: Theme.gap
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { width: 24 }
    delegate: NewsRow { width: ListView.view.width - 30 }

    Text {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.pad
        visible: list.count === 0
        text: list.busy ? "Fetching news..." : list.emptyText
        color: Theme.textDim
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontBody
    }
}
