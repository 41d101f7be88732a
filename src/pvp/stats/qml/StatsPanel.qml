import QtQuick
import Lantern.Stats
import Lantern.Shell

PanelFrame {
    id: panel
    title: "Stats Search"
    required property QtObject controller
}
