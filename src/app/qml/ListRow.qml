import QtQuick
import QtQuick.Templates as T
import Lantern.Shell

// A tappable row of a list: a card-like surface with a title and an optional subtitle, a chevron
// when it opens something, and room for content of its own (a picture, a badge) on the left.
// `text` is the name assistive technology reads; it defaults to the title.
T.AbstractButton {
    id: row
    property string title
    property string subtitle
    property bool chevron: true
    property int titleFormat: Text.PlainText
    property color frameColor: Theme.line
    default property alias leading: lead.data
    property real leadingWidth: 0
    text: RichText.plain(title)
    implicitHeight: Math.max(Theme.touch, texts.implicitHeight + 2 * Theme.gap)
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: subtitle
    Accessible.onPressAction: row.clicked()

    background: Rectangle {
        radius: Theme.radius
        color: row.down ? Theme.surfaceRaised : Theme.surface
        border.color: row.visualFocus ? Theme.accent : row.frameColor
        border.width: 3
    }
    Item {
        anchors.fill: parent
        Item {
            id: lead
            anchors.left: parent.left
            anchors.leftMargin: row.leadingWidth > 0 ? Theme.gap : 0
            anchors.verticalCenter: parent.verticalCenter
            width: row.leadingWidth
            height: parent.height - 2 * Theme.gap
        }
        Column {
            id: texts
            anchors.left: lead.right
            anchors.leftMargin: Theme.margin
            anchors.right: arrow.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text {
                width: parent.width
                text: row.titleFormat === Text.RichText ? RichText.html(row.title, Theme.fontBody) : row.title
                textFormat: row.titleFormat
                color: Theme.text
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                elide: Text.ElideRight
                font.family: Theme.displayFont
                font.bold: true
                font.pixelSize: Theme.fontBody
            }
            Text {
                width: parent.width
                visible: row.subtitle !== ""
                text: row.subtitle
                textFormat: Text.PlainText
                color: Theme.textDim
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: Theme.fontCaption
            }
        }
        IconGlyph {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: row.chevron ? Theme.margin : 0
            anchors.verticalCenter: parent.verticalCenter
            visible: row.chevron
            width: visible ? size : 0
            size: Theme.fontBody * 1.3
            name: "next"
            color: Theme.accent
        }
    }
}
