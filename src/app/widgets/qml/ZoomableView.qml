import QtQuick
import Lantern.Widgets

// A scroll view whose content zooms with a pinch and with a double tap; the zoom and the zoom
// animation live in `zoom` (a ZoomableScrollViewScript), which this view follows.
Flickable {
    id: view
    required property ZoomableScrollViewScript zoom
    property real baseWidth: width
    property real baseHeight: height
    default property alias content: canvas.data
    // With this set, content smaller than the view sits in its middle instead of its corner.
    property bool centerContent: false

    readonly property real zoomScale: zoom.scale
    contentWidth: Math.max(width, baseWidth * zoomScale)
    contentHeight: Math.max(height, baseHeight * zoomScale)
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    // Set while the view moves itself to the stored position, so that moving along one axis
    // does not report the other axis's old offset back as the new position.
    property bool applying: false
    function applyScrollPos() {
        const pos = zoom.scrollPos
        applying = true
        contentX = pos.x * Math.max(0, contentWidth - width)
        contentY = pos.y * Math.max(0, contentHeight - height)
        applying = false
    }
    function reportScrollPos() {
        if (zoom.animating || applying) return
        zoom.setScrollPos(Qt.point(contentWidth > width ? contentX / (contentWidth - width) : 0,
                                   contentHeight > height ? contentY / (contentHeight - height) : 0))
    }
    onContentXChanged: reportScrollPos()
    onContentYChanged: reportScrollPos()
    Connections {
        target: view.zoom
        function onScrollPosChanged() { if (view.zoom.animating || view.zoom.scale === 1) view.applyScrollPos() }
    }

    Item {
        id: canvas
        x: view.centerContent ? Math.max(0, (view.width - view.baseWidth * view.zoomScale) / 2) : 0
        y: view.centerContent ? Math.max(0, (view.height - view.baseHeight * view.zoomScale) / 2) : 0
        width: view.baseWidth
        height: view.baseHeight
        scale: view.zoomScale
        transformOrigin: Item.TopLeft
    }

    PinchHandler {
        target: null
        property real last: 1
        onActiveChanged: last = 1
        onActiveScaleChanged: {
            if (last > 0) view.zoom.pinched(activeScale / last)
            last = activeScale
        }
    }
    TapHandler {
        onDoubleTapped: function(eventPoint) {
            const p = canvas.mapFromItem(view, eventPoint.position.x, eventPoint.position.y)
            view.zoom.doubleTapped(Qt.point(p.x, p.y), Qt.size(canvas.width, canvas.height))
        }
    }
}
