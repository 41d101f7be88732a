import QtQuick
import QtQuick.Templates as T
import Lantern.Shell

// A line of text that can be tapped when `active` (a link, shown underlined); otherwise a plain
// caption. At least the touch size high while tappable.
T.AbstractButton {
    id: link
    property bool active: true
    property color color: Theme.modeText("")
    property int pixelSize: Theme.fontCaption
    property int horizontalAlignment: Text.AlignHCenter
    // Text.RichText shows the text's inline tags.
    property int textFormat: Text.PlainText
    enabled: active
    implicitHeight: active ? Math.max(Theme.touch, label.implicitHeight) : label.implicitHeight
    implicitWidth: label.implicitWidth
    Accessible.role: active ? Accessible.Link : Accessible.StaticText
    Accessible.name: textFormat === Text.RichText ? RichText.plain(text) : text
    Accessible.onPressAction: if (link.active) link.clicked()

    Text {
        anchors.fill: parent
        id: label
        text: link.textFormat === Text.RichText ? RichText.html(link.text, link.pixelSize) : link.text
        textFormat: link.textFormat
        color: link.active ? link.color : Theme.textDim
        font.underline: link.active
        font.pixelSize: link.pixelSize
        wrapMode: Text.WordWrap
        horizontalAlignment: link.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
    }
    background: Item {}
}
