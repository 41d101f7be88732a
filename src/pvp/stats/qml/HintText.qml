import QtQuick
import Lantern.Shell

// A short help line under a search, wrapped, in the dimmer text colour.
Text {
    color: Theme.textDim
    font.pixelSize: Theme.fontCaption
    wrapMode: Text.WordWrap
    textFormat: Text.PlainText
}
