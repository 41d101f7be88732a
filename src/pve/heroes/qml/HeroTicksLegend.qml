import QtQuick
import Lantern.Shell

// What the marks of a status strip mean.
Text {
    text: "\u2713 owned   \u2013 not owned   B booked in the collection book"
    color: Theme.textDim
    wrapMode: Text.WordWrap
    font.pixelSize: Theme.fontSmall
}
