import QtQuick
import QtQuick.Controls
import Lantern.Shell

// A modal dialog: dims what is beneath, fades and scales in, and reports its transition to the
// panel stack like a panel does. The box is never higher than the window: a title, a body that
// scrolls when it is long, and the buttons, always inside the box (side by side on a wide
// canvas, give each `width: buttonWidth`). Tapping outside closes it through the back key's path.
Item {
    id: frame
    required property Panel panelState
    property string title: ""
    property int titleFormat: Text.PlainText
    // A cap on the box's height in layout units; 0 for none beyond the window's height.
    property real boxHeight: 0
    default property alias content: body.data
    property alias buttons: buttonFlow.data
    readonly property real bodyWidth: body.width
    // The body's height when the box is as high as it may be: content that brings its own
    // scrolling (a list, a grid) takes this height and fills the box.
    readonly property real bodyRoom: Math.max(0, Math.min(box.room, boxHeight > 0 ? boxHeight : box.room)
                                              - 2 * Theme.margin
                                              - (titleLabel.visible ? titleLabel.implicitHeight + Theme.gap : 0)
                                              - (buttonCount > 0 ? Theme.margin + buttonFlow.height : 0))
    readonly property real buttonWidth: wideButtons && buttonCount > 0
                                        ? Math.floor((buttonFlow.width - (buttonCount - 1) * Theme.gap) / buttonCount)
                                        : buttonFlow.width
    readonly property bool wideButtons: box.width >= 1500
    readonly property int buttonCount: {
        let n = 0
        for (let i = 0; i < buttonFlow.children.length; ++i)
            if (buttonFlow.children[i].visible)
                ++n
        return n
    }

    visible: panelState.forward || !panelState.atRest
    // A view made while its dialog opens starts closed and plays the opening like any other.
    Component.onCompleted: {
        panelState.animated = true
        position = Qt.binding(() => frame.panelState.forward ? 1 : 0)
    }

    // The dialog opened last is drawn on top of the others.
    Connections {
        target: frame.panelState
        function onForwardChanged() {
            if (frame.panelState.forward)
                frame.z = Shell.raiseDialog()
        }
    }

    property real position: 0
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
        MouseArea {
            anchors.fill: parent
            onClicked: frame.panelState.close()
            Accessible.role: Accessible.Button
            Accessible.name: "Close dialog"
            Accessible.onPressAction: frame.panelState.close()
        }
    }
    Rectangle {
        id: box
        objectName: "dialogBox"
        readonly property real natural: 2 * Theme.margin + (titleLabel.visible ? titleLabel.implicitHeight + Theme.gap : 0)
                                        + body.height + (frame.buttonCount > 0 ? Theme.margin + buttonFlow.height : 0)
        readonly property real room: frame.height - 2 * Theme.margin
        width: Math.min(frame.width - 2 * Theme.margin, 1600)
        height: Math.min(box.natural, box.room, frame.boxHeight > 0 ? frame.boxHeight : box.room)
        anchors.centerIn: parent
        radius: Theme.radius * 2
        color: Theme.surface
        border.color: Theme.line
        border.width: 4
        opacity: frame.position
        scale: 0.9 + 0.1 * frame.position

        // Taps on the box stay in it; this is no control.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }

        Text {
            id: titleLabel
            objectName: "dialogTitle"
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            visible: frame.title !== ""
            text: frame.titleFormat === Text.RichText ? RichText.html(frame.title, Theme.fontTitle) : frame.title
            textFormat: frame.titleFormat
            color: Theme.accent
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.displayFont
            font.bold: true
            font.pixelSize: Theme.fontTitle
            Accessible.role: Accessible.Heading
            Accessible.name: RichText.plain(frame.title)
        }
        Flickable {
            id: scroller
            objectName: "dialogBody"
            anchors.top: titleLabel.visible ? titleLabel.bottom : parent.top
            anchors.topMargin: titleLabel.visible ? Theme.gap : Theme.margin
            anchors.bottom: buttonFlow.top
            anchors.bottomMargin: frame.buttonCount > 0 ? Theme.margin : 0
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            clip: true
            contentWidth: width
            contentHeight: body.height
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}
            Item {
                id: body
                width: scroller.width
                height: childrenRect.y + childrenRect.height
            }
        }
        Flow {
            id: buttonFlow
            objectName: "dialogButtons"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap
        }
    }
}
