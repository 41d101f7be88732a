import QtQuick
import QtQuick.Controls
import Lantern.Widgets

// The view of a ListManager: a scrolling content as high as all rows, with only the manager's
// row views in it, each placed at the row it stands for. `rowDelegate` shows one row view; it
// sees `view` (the row view object) and `rowIndex`. Or `rowSource` names a QML file whose root
// declares `required property <row view type> modelData`, as a Repeater's delegate would, so the
// row is typed.
Flickable {
    id: list
    required property ListManager manager
    property Component rowDelegate: null
    property url rowSource

    contentWidth: width
    contentHeight: manager.contentHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}

    onHeightChanged: manager.maskHeight = height
    Component.onCompleted: manager.maskHeight = height
    onContentYChanged: {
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
            required property real rowHeight
            y: rowY
            width: parent.width
            height: rowHeight
        }
        onItemAdded: (index, item) => {
            const loader = item as Loader
            if (list.rowSource.toString() !== "")
                loader.setSource(list.rowSource, { "modelData": list.manager.viewAt(index) })
            else
                loader.sourceComponent = list.rowDelegate
        }
    }
}
