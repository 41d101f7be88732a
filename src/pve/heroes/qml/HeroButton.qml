import QtQuick
import QtQuick.Layouts
import Lantern.Shell

// A button of the hero views: the app's touch button that fills its cell of a layout.
LanternButton {
    Layout.fillWidth: true
    Layout.preferredHeight: Theme.touch
    implicitWidth: 200
    font.pixelSize: Theme.fontSmall
    Accessible.name: text
}
