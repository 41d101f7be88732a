import QtQuick
import Lantern.Stats
import Lantern.Shell

PanelFrame {
    id: panel
    title: "Profile Search"
    required property QtObject controller
}
