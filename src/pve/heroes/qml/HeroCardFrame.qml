import QtQuick
import Lantern.Shell

// The background of a hero card or row: a rounded sheet that, when the card leads somewhere,
// answers a tap (and a screen reader's press) and shows a chevron so players see it does.
Rectangle {
    id: frame
    property bool tappable: false
    property string accessibleName: ""
    property color tint: Theme.surface
    signal tapped()
    default property alias content: body.data

    radius: Theme.radius
    color: area.pressed ? Theme.surfaceRaised : tint
    border.color: Theme.line
    border.width: 3

    Accessible.role: tappable ? Accessible.Button : Accessible.Grouping
    Accessible.name: accessibleName
    Accessible.focusable: tappable
    Accessible.onPressAction: if (tappable) frame.tapped()

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: frame.tappable
        onClicked: frame.tapped()
    }
    Item {
        id: body
        anchors.fill: parent
        anchors.margins: Theme.pad
        anchors.rightMargin: frame.tappable ? chevron.width + Theme.pad : Theme.pad
    }
    Text {
        id: chevron
        visible: frame.tappable
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: "\u203a"
        color: Theme.textDim
        font.pixelSize: 90
        Accessible.ignored: true
    }
}
