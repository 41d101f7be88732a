import QtQuick
import QtQuick.Controls
import Lantern.Heroes
import Lantern.Shell

// The scrolling body of a hero panel: what the panel puts above its cards, the cards in order
// (a line instead while there are none), and what it puts below; back at the top after every
// fill. The content is as high as its laid-out rows, so no text is ever cut.
Flickable {
    id: body
    required property HeroPanelScript panelScript
    property string emptyText: "Nothing to show."
    property real cardSpacing: 25
    property alias header: headerSlot.data
    property alias footer: footerSlot.data

    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight + Theme.pad
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { width: 18 }

    Connections {
        target: body.panelScript
        function onScrollToTop() { body.contentY = 0 }
    }

    Column {
        id: column
        width: body.width
        spacing: body.cardSpacing

        Item {
            id: headerSlot
            width: parent.width
            height: childrenRect.height
            visible: children.length > 0
        }
        Text {
            width: parent.width
            visible: repeater.count === 0 && body.emptyText !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: body.emptyText
            color: Theme.textDim
            font.pixelSize: Theme.fontBody
        }
        Repeater {
            id: repeater
            model: body.panelScript.cards
            delegate: HeroCardDelegate { width: parent ? parent.width : 0 }
        }
        Item {
            id: footerSlot
            width: parent.width
            height: childrenRect.height
            visible: children.length > 0
        }
    }
}
