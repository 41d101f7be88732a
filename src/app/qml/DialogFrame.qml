import QtQuick
import Lantern.Shell

// A modal dialog: dims what is beneath, fades and scales in, and reports its transition to the
// panel stack like a panel does. Tapping outside closes it through the back key's path.
Item {
    id: frame
    required property Panel panelState
    property real boxHeight: 1100
    default property alias content: box.data
    visible: panelState.forward || !panelState.atRest
    Component.onCompleted: panelState.animated = true

    // The dialog opened last is drawn on top of the others.
    Connections {
        target: frame.panelState
        function onForwardChanged() {
            if (frame.panelState.forward)
                frame.z = Shell.raiseDialog()
        }
    }

    property real position: panelState.forward ? 1 : 0
    Behavior on position {
        NumberAnimation {
            duration: 160
            onRunningChanged: if (!running) frame.panelState.transitionFinished()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#000000"
        opacity: 0.6 * frame.position
        MouseArea { anchors.fill: parent; onClicked: frame.panelState.close() }
    }
    Rectangle {
        id: box
        width: parent.width - 120
        height: Math.min(frame.boxHeight, parent.height - 200)
        anchors.centerIn: parent
        radius: Theme.radius * 2
        color: Theme.surface
        border.color: Theme.line
        border.width: 4
        opacity: frame.position
        scale: 0.9 + 0.1 * frame.position
        MouseArea { anchors.fill: parent }
    }
}
