import QtQuick
import QtQuick.Controls
import Lantern.Shell

// A feature panel: slides in from the right over the menu, reports its transition to the panel
// stack, and has a header in its mode's colour with a back button, the title and an optional
// help button. Its body scrolls: put one Column (width: parent.width) or other content in it,
// and the page is as high as that content. A panel whose content is its own scroll area (a
// ListView with the rest as its header) sets `scrolls: false` and fills the body instead.
Item {
    id: frame
    required property Panel panelState
    property string title: ""
    // "pve", "pvp", or "" for the mode the menu shows.
    property string mode: ""
    property bool showHelp: false
    property bool scrolls: true
    // Space between the window's edges and the content.
    property real bodyMargin: Theme.margin
    // The widest the content gets on a wide canvas; the column is centred.
    property real maxContentWidth: Theme.canvasWidth
    // Extra header buttons (IconButtons), placed before the help button.
    property alias headerActions: actions.data
    signal helpClicked()
    default property alias content: body.data
    readonly property alias flickable: scroller
    readonly property real contentWidth: body.width

    readonly property real position: slide.position
    visible: panelState.forward || !panelState.atRest
    enabled: panelState.touchable && panelState.forward
    opacity: panelState.opacity

    // A view made while its panel opens starts off screen and slides in like any opening.
    Component.onCompleted: {
        panelState.animated = true
        slide.position = Qt.binding(() => frame.panelState.forward ? 1 : 0)
    }

    QtObject {
        id: slide
        property real position: 0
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

        // Swallows taps so the menu beneath never receives them; it is no control.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }

        Rectangle {
            id: header
            objectName: "panelHeader"
            width: parent.width
            height: Theme.headerHeight
            color: Theme.modeBar(frame.mode)
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 6
                color: Theme.modeColor(frame.mode)
            }

            IconButton {
                id: back
                objectName: "backButton"
                anchors.left: parent.left
                anchors.leftMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                glyph: "back"
                text: "Back"
                onClicked: Shell.panels.backPressed()
            }
            Text {
                objectName: "panelTitle"
                anchors.left: back.right
                anchors.right: actions.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: Theme.gap
                text: frame.title
                textFormat: Text.PlainText
                color: Theme.text
                elide: Text.ElideRight
                font.family: Theme.displayFont
                font.bold: true
                font.pixelSize: Theme.fontTitle
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Row {
                id: actions
                anchors.right: help.left
                anchors.verticalCenter: parent.verticalCenter
            }
            IconButton {
                id: help
                objectName: "helpButton"
                anchors.right: parent.right
                anchors.rightMargin: frame.showHelp ? Theme.gap : 0
                anchors.verticalCenter: parent.verticalCenter
                width: frame.showHelp ? Theme.touch : 0
                visible: frame.showHelp
                glyph: "help"
                text: "Help"
                color: Theme.accent
                onClicked: frame.helpClicked()
            }
        }

        Flickable {
            id: scroller
            objectName: "panelBody"
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            interactive: frame.scrolls
            contentWidth: width
            contentHeight: frame.scrolls ? body.height + 2 * frame.bodyMargin : height
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator { visible: frame.scrolls }

            Item {
                id: body
                x: (scroller.width - width) / 2
                y: frame.scrolls ? frame.bodyMargin : 0
                width: Math.min(scroller.width - 2 * frame.bodyMargin, frame.maxContentWidth)
                height: frame.scrolls ? childrenRect.y + childrenRect.height : scroller.height
            }
        }
    }
}
