import QtQuick
import Lantern.Shell
import Lantern.Weapons

// A monster's page: its picture in a frame, its description in a box sized for its length, and
// buttons to the previous and next monster, labelled with their names.
PanelPage {
    id: panel
    required property MonsterViewControl controller
    title: RichText.plain(panel.controller.title)
    mode: "pve"
    maxContentWidth: Theme.readableWidth

    Connections {
        target: panel.controller
        function onScrollToTop() { panel.flickable.contentY = 0 }
    }

    Column {
        id: content
        width: parent.width
        spacing: Theme.pad

        Rectangle {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(panel.controller.frameSize.width, content.width)
            height: panel.controller.frameSize.height * (width / Math.max(1, panel.controller.frameSize.width))
            color: Theme.surface
            border.color: Theme.accent
            border.width: 5
            radius: 8
            Image {
                anchors.fill: parent
                anchors.margins: 5
                source: panel.controller.image
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                Accessible.role: Accessible.Graphic
                Accessible.name: RichText.plain(panel.controller.title)
            }
        }
        Text {
            objectName: "monsterText"
            width: parent.width
            // The box keeps the height the page gives it for the text's length, and grows when
            // the text runs longer at this screen's width.
            height: Math.max(panel.controller.textHeight, implicitHeight)
            text: RichText.html(panel.controller.text, Theme.fontBody)
            textFormat: Text.RichText
            color: Theme.text
            wrapMode: Text.WordWrap
            lineHeight: 1.15
            font.pixelSize: Theme.fontBody
        }
        Grid {
            id: nav
            width: parent.width
            columns: 2
            spacing: Theme.gap
            readonly property real half: (width - Theme.gap) / 2
            // The slot keeps the next button on the right when there is no previous monster.
            Item {
                width: nav.half
                height: prev.height
                LanternButton {
                    id: prev
                    objectName: "prevMonster"
                    width: parent.width
                    visible: panel.controller.prevVisible
                    font.capitalization: Font.MixedCase
                    text: "\u2039 " + RichText.plain(panel.controller.prevTitle)
                    Accessible.name: "Previous: " + RichText.plain(panel.controller.prevTitle)
                    onClicked: panel.controller.prev()
                }
            }
            LanternButton {
                objectName: "nextMonster"
                width: nav.half
                visible: panel.controller.nextVisible
                font.capitalization: Font.MixedCase
                text: RichText.plain(panel.controller.nexttitle) + " \u203A"
                Accessible.name: "Next: " + RichText.plain(panel.controller.nexttitle)
                onClicked: panel.controller.next()
            }
        }
    }
}
