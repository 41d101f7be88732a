import QtQuick
import Lantern.Shell

// A supporter list: a heading and one numbered name per line, in a label of the size the data
// store computed for it (50 units per name plus 100).
Rectangle {
    id: root
    property string richText: ""
    property int labelWidth: 1050
    property int labelHeight: 100
    width: labelWidth
    height: labelHeight
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: 3
    clip: true

    Text {
        anchors.fill: parent
        anchors.margins: Theme.gap
        text: RichText.html(root.richText, Theme.fontBody)
        textFormat: Text.RichText
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontSmall
        lineHeightMode: Text.FixedHeight
        lineHeight: 50
    }
}
