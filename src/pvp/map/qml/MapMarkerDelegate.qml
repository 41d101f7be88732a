import QtQuick
import Lantern.Shell
import Lantern.Map

// One marker on the map, at its place on the picture. It keeps its size on screen as the map
// zooms (the grid's label scale); a takeable marker turns half transparent, and crossed out,
// once taken, and is a button.
Item {
    id: marker
    required property int index
    required property real markerX
    required property real markerY
    required property string icon
    required property real markerOpacity
    required property bool active
    required property bool tappable
    required property string description
    required property real markerScale
    required property MapMarkerModel markers

    readonly property real size: 96 * marker.markerScale
    // Centred on its spot, but kept on the picture: a marker at the edge of the island must not
    // reach past the map's scroll area.
    x: Math.max(0, Math.min(marker.markerX - marker.size / 2, (parent ? parent.width : 0) - marker.size))
    y: Math.max(0, Math.min(marker.markerY - marker.size / 2, (parent ? parent.height : 0) - marker.size))
    width: marker.size
    height: marker.size

    Image {
        anchors.fill: parent
        source: marker.icon
        opacity: marker.markerOpacity
        sourceSize.width: 96
        sourceSize.height: 96
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
    Text {
        anchors.centerIn: parent
        visible: marker.tappable && !marker.active
        text: "\u2715"
        color: Theme.text
        font.pixelSize: 80 * marker.markerScale
        font.bold: true
    }
    MouseArea {
        // A little larger than the picture, so that a thumb finds it.
        anchors.centerIn: parent
        width: marker.size * 1.5
        height: marker.size * 1.5
        enabled: marker.tappable
        visible: marker.tappable
        onClicked: marker.markers.tap(marker.index)
    }
    Accessible.role: marker.tappable ? Accessible.CheckBox : Accessible.Graphic
    Accessible.name: marker.description
    Accessible.checkable: marker.tappable
    Accessible.checked: marker.tappable && !marker.active
    Accessible.onPressAction: if (marker.tappable) marker.markers.tap(marker.index)
}
