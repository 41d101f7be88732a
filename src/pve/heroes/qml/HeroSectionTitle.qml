import QtQuick
import Lantern.Shell

// The heading of a section of a hero panel.
Text {
    color: Theme.accent
    elide: Text.ElideRight
    font.family: Theme.displayFont
    font.pixelSize: Theme.fontTitle - 6
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
