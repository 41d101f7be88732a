import QtQuick
import Lantern.Shell

// A data-set text with its own colour and size tags, shown through the rich-text converter; an
// optional plain label goes in front of it.
Text {
    id: rt
    property string rich
    property string label: ""
    property int basePx: Theme.fontBody
    text: (label === "" ? "" : "<b>" + label + "</b>") + RichText.html(rich, basePx)
    textFormat: Text.RichText
    color: Theme.text
    wrapMode: Text.Wrap
    font.pixelSize: basePx
}
