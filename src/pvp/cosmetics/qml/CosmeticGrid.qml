import QtQuick
import Lantern.Cosmetics
import Lantern.Widgets
import Lantern.Shell

// A grid of cosmetic cards in the shared recycling list: only the rows in view exist. Shows
// `emptyText` when the grid lists nothing.
Item {
    id: root
    required property CosmeticsGrid grid
    property string emptyText: "Nothing to show here."

    RecyclingList {
        anchors.fill: parent
        manager: root.grid.list
        rowSource: Qt.resolvedUrl("CardRow.qml")
    }
    Text {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.pad
        visible: root.grid.count === 0
        text: root.emptyText
        color: Theme.textDim
        font.pixelSize: Theme.fontBody
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }
}
