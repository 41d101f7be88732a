import QtQuick
import QtQuick.Controls
import Lantern

// The view of a ListManager: a scrolling content as high as all rows, with only the manager's
// row views in it, each placed at the row it stands for. `rowDelegate` shows one row view; it
// sees `view` (the row view object) and `rowIndex`.
Flickable {
    id: list
    property var manager: null
    property Component rowDelegate: null

    contentWidth: width
    contentHeight: manager ? manager.contentHeight : 0
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}

    onHeightChanged: if (manager) manager.maskHeight = height
    onManagerChanged: if (manager) manager.maskHeight = height
    onContentYChanged: {
        if (!manager) return
        const range = contentHeight - height
        manager.ReorderItemsByPos(range > 0 ? 1 - contentY / range : 1)
    }
    Connections {
        target: list.manager
        function onScrollToTopRequested() { list.contentY = 0 }
    }

    Repeater {
        model: list.manager
        delegate: Loader {
            required property var view
            required property real rowY
            required property int rowIndex
            y: rowY
            width: list.width
            height: list.manager.prefabHeight
            sourceComponent: list.rowDelegate
        }
    }
}
