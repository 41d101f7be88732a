import QtQuick
import Lantern.Shell

// A reward icon and its shortened reward text, wrapping between reward items; without a known
// icon the space stays empty.
Item {
    id: line
    property string icon
    property string text
    property color textColor: Theme.text
    // A tag before the text ("ALERT"), so a line's role shows without its colour.
    property string tag: ""
    implicitHeight: Math.max(iconSize, label.implicitHeight)
    readonly property real iconSize: 84
    // The text with its items whole, hyphens and counts included: "PERK-UP!" never breaks after
    // "PERK-", nor "x 2(x2)" after its "x".
    readonly property string wholeText: text.replace(/-/g, "\u2011").replace(/\bx (\d)/g, "x\u00a0$1")
    readonly property bool itemTooWide: wholeItems.contentWidth > label.width + 0.5

    Image {
        id: picture
        width: line.iconSize
        height: line.iconSize
        anchors.verticalCenter: parent.verticalCenter
        source: line.icon
        opacity: line.icon === "" ? 0 : 1
        sourceSize.width: line.iconSize
        sourceSize.height: line.iconSize
        fillMode: Image.PreserveAspectFit
    }
    Rectangle {
        id: tagBox
        anchors.left: picture.right
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        visible: line.tag !== ""
        width: visible ? tagLabel.implicitWidth + Theme.gap * 2 : 0
        height: tagLabel.implicitHeight + 8
        radius: 8
        color: "transparent"
        border.color: line.textColor
        border.width: 3
        Text {
            id: tagLabel
            anchors.centerIn: parent
            text: line.tag
            color: line.textColor
            font.pixelSize: Theme.fontCaption
            font.bold: true
        }
    }
    // The text keeps each reward item whole; an item wider than the whole line would then be cut
    // anywhere ("(Ra" / "re)"), so such a text wraps at its word boundaries instead.
    Text {
        id: wholeItems
        visible: false
        width: label.width
        text: line.wholeText
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontBody
        wrapMode: Text.WordWrap
    }
    Text {
        id: label
        objectName: "rewardText"
        anchors.left: tagBox.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: line.itemTooWide ? line.text.replace(/\u00a0/g, " ").replace(/\bx (\d)/g, "x\u00a0$1") : line.wholeText
        color: line.textColor
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontBody
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    }
}
