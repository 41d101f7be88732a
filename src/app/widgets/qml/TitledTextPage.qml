import QtQuick
import QtQuick.Controls
import Lantern.Shell
import Lantern.Widgets

// The detail page of a titled-text list: the entry's title and body, and buttons to the previous
// and next entries labelled with their titles.
PanelFrame {
    id: root
    required property TitledTextViewControl page
    panelState: page.panel
    title: RichText.plain(page.title)

    Flickable {
        id: scroller
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.top
        contentWidth: width
        // The page's height for its body, or more when the text runs longer on this screen.
        contentHeight: Math.max(root.page.contentHeight, body.y + body.height + Theme.pad * 2)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Connections {
            target: root.page
            function onScrollToTop() { scroller.contentY = 0 }
        }

        Text {
            id: heading
            x: Theme.pad * 2
            y: Theme.pad * 2
            width: scroller.width - 4 * Theme.pad
            text: RichText.html(root.page.title, Theme.fontTitle)
            textFormat: Text.RichText
            color: Theme.accent
            wrapMode: Text.WordWrap
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontTitle
        }
        Text {
            id: body
            anchors.top: heading.bottom
            anchors.topMargin: Theme.pad * 2
            x: Theme.pad * 2
            width: scroller.width - 4 * Theme.pad
            text: RichText.html(root.page.text, Theme.fontBody)
            textFormat: Text.RichText
            color: Theme.text
            wrapMode: Text.WordWrap
            lineHeight: 1.15
            font.pixelSize: Theme.fontBody
        }
    }

    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: Theme.gap
        spacing: Theme.gap
        readonly property real buttonWidth: Math.min(700, (root.width - 2 * Theme.margin - Theme.gap) / 2)
        // A button with no entry to go to is hidden, not only transparent, so assistive
        // technology does not offer it either; its place stays so the other does not move.
        Item {
            width: buttons.buttonWidth
            height: prev.implicitHeight
            LanternButton {
                id: prev
                objectName: "prevButton"
                anchors.fill: parent
                visible: root.page.prevVisible
                glyph: "back"
                text: RichText.plain(root.page.prevTitle)
                onClicked: root.page.prev()
            }
        }
        Item {
            width: buttons.buttonWidth
            height: next.implicitHeight
            LanternButton {
                id: next
                objectName: "nextButton"
                anchors.fill: parent
                visible: root.page.nextVisible
                glyph: "next"
                text: RichText.plain(root.page.nexttitle)
                onClicked: root.page.next()
            }
        }
    }
}
