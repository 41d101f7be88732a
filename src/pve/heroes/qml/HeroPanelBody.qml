import QtQuick
import Lantern.Heroes
import Lantern.Shell

// The body of a hero panel, inside its page's scrolling body: what the panel puts above its
// cards, the cards in order (a line instead while there are none), and what it puts below; the
// page is back at the top after every fill. The column is as high as its laid-out rows, so no
// text is ever cut.
Column {
    id: body
    required property HeroPanelScript panelScript
    // The page's scroll area, put back at the top when the panel is filled anew.
    required property Flickable flickable
    property string emptyText: "Nothing to show."
    property real cardSpacing: 25
    property alias header: headerSlot.data
    property alias footer: footerSlot.data
    spacing: cardSpacing

    Connections {
        target: body.panelScript
        function onScrollToTop() { body.flickable.contentY = 0 }
    }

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
