import QtQuick
import Lantern.Map

// The lettered grid over the map: the dividers, and the letter and number strips that stay at
// the visible top and left edges. Positions are the grid controller's, in picture units; the
// labels shrink as the map zooms in, so they keep about their size on screen.
Item {
    id: gridLayer
    required property MapGridScript grid
    visible: gridLayer.grid.gridVisible

    Repeater {
        model: gridLayer.grid.columns
        delegate: Rectangle {
            required property real dividerPos
            x: dividerPos - 1.5
            width: 3
            height: parent ? parent.height : 0
            color: "#80ffffff"
        }
    }
    Repeater {
        model: gridLayer.grid.rows
        delegate: Rectangle {
            required property real dividerPos
            y: dividerPos - 1.5
            width: parent ? parent.width : 0
            height: 3
            color: "#80ffffff"
        }
    }
    // The letter strip, following the visible top edge.
    Item {
        y: gridLayer.grid.stripY
        width: gridLayer.width
        Repeater {
            model: gridLayer.grid.columns
            delegate: GridLabel {
                required property string label
                required property real labelPos
                required property real labelScale
                text: label
                x: labelPos - width / 2
                scale: labelScale
            }
        }
    }
    // The number strip, following the visible left edge.
    Item {
        x: gridLayer.grid.stripX
        height: gridLayer.height
        Repeater {
            model: gridLayer.grid.rows
            delegate: GridLabel {
                required property string label
                required property real labelPos
                required property real labelScale
                text: label
                y: labelPos - height / 2
                scale: labelScale
            }
        }
    }
}
