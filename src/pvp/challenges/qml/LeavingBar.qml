import QtQuick
import Lantern.Shell

// The undo window of a ticked row that is about to leave its list: a line that says so and a
// bar that runs down over the wait. Tapping the tick again within it keeps the row.
Item {
    id: bar
    property bool running: false
    property int duration: 3000
    implicitHeight: running ? label.implicitHeight + 20 : 0
    visible: running
    clip: true

    Text {
        id: label
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        text: "Leaving the list \u2013 tap the tick again to keep it"
        color: Theme.accent
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontSmall - 4
    }
    Rectangle {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        height: 10
        radius: 5
        color: Theme.accent
        width: bar.width * progress.left
        QtObject {
            id: progress
            property real left: 1
        }
    }
    NumberAnimation {
        target: progress
        property: "left"
        from: 1
        to: 0
        duration: bar.duration
        running: bar.running
    }
}
