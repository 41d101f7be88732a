import QtQuick
import Lantern.Shell

// The picture of the item before or after the one shown, with an arrow; a tap pages there. At
// either end of the list it keeps its room but shows nothing.
Item {
    id: button
    property bool shown: true
    property string icon: ""
    property string card: ""
    property string name: ""
    property string arrow: ""
    signal tapped()
    implicitWidth: 200
    implicitHeight: 260

    Item {
        anchors.fill: parent
        visible: button.shown
        Image {
            id: back
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180
            height: 180
            source: button.card
            sourceSize.width: width
            sourceSize.height: height
            opacity: 0.8
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
        Image {
            anchors.fill: back
            anchors.margins: 12
            source: button.icon
            sourceSize.width: width
            sourceSize.height: height
            opacity: 0.8
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
        Text {
            anchors.top: back.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            text: button.arrow
            color: Theme.accent
            font.pixelSize: 72
        }
        // The button itself carries the role, name and press action.
        MouseArea {
            anchors.fill: parent
            onClicked: button.tapped()
            Accessible.ignored: true
        }
    }
    Accessible.role: Accessible.Button
    Accessible.name: button.shown ? (button.arrow === "\u2039" ? "Previous item: " : "Next item: ") + button.name : ""
    Accessible.ignored: !button.shown
    Accessible.onPressAction: if (button.shown) button.tapped()
}
