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
        anchors.bottomMargin: Theme.pad
        spacing: Theme.gap
        LanternButton {
            objectName: "prevButton"
            width: 500
            opacity: root.page.prevVisible ? 1 : 0
            enabled: opacity > 0
            font.capitalization: Font.MixedCase
            text: "\u2039 " + RichText.plain(root.page.prevTitle)
            onClicked: root.page.prev()
        }
        LanternButton {
            objectName: "nextButton"
            width: 500
            opacity: root.page.nextVisible ? 1 : 0
            enabled: opacity > 0
            font.capitalization: Font.MixedCase
            text: RichText.plain(root.page.nexttitle) + " \u203A"
            onClicked: root.page.next()
        }
    }
}
