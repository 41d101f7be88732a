import QtQuick
import QtQuick.Controls
import Lantern.Shell

// A feature panel: slides in from the right over the menu, reports its transition to the panel
// stack, and has a header with a back button and an optional help button. Content goes inside.
Item {
    id: frame
    required property Panel panelState
    property string title: ""
    property bool showHelp: false
    signal helpClicked()
    default property alias content: body.data

    readonly property real position: slide.position
    visible: panelState.forward || !panelState.atRest
    enabled: panelState.touchable && panelState.forward
    opacity: panelState.opacity

    Component.onCompleted: panelState.animated = true

    QtObject {
        id: slide
        property real position: frame.panelState.forward ? 1 : 0
        Behavior on position {
            NumberAnimation {
                duration: 220
                easing.type: Easing.OutCubic
                onRunningChanged: if (!running) frame.panelState.transitionFinished()
            }
        }
    }

    Rectangle {
        id: sheet
        width: parent.width
        height: parent.height
        x: (1 - slide.position) * parent.width
        color: Theme.background

        // Swallow taps so the menu beneath never receives them.
        MouseArea { anchors.fill: parent }

        Rectangle {
            id: header
            width: parent.width
            height: Theme.headerHeight
            color: Theme.surface
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 4; color: Theme.line }

            ToolButton {
                id: back
                objectName: "backButton"
                anchors.left: parent.left
                anchors.leftMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.touch; height: Theme.touch
                contentItem: Text {
                    text: "\u2039"
                    color: Theme.text
                    font.pixelSize: 110
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: Shell.panels.backPressed()
            }
            Text {
                anchors.left: back.right
                anchors.right: help.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: Theme.gap
                text: frame.title
                color: Theme.text
                elide: Text.ElideRight
                font.family: Theme.displayFont
                font.pixelSize: Theme.fontTitle
            }
            ToolButton {
                id: help
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                width: frame.showHelp ? Theme.touch : 0
                height: Theme.touch
                visible: frame.showHelp
                contentItem: Text {
                    text: "?"
                    color: Theme.accent
                    font.pixelSize: 70
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: frame.helpClicked()
            }
        }

        Item {
            id: body
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }
}
