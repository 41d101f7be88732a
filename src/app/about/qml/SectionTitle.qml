import QtQuick
import Lantern.Shell

// A section heading of the About & Data panel.
Text {
    width: parent ? parent.width : 0
    color: Theme.accent
    font.family: Theme.displayFont
    font.pixelSize: Theme.fontTitle
    topPadding: Theme.gap
}
