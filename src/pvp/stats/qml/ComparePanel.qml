import QtQuick
import Lantern.Stats
import Lantern.Shell

PanelFrame {
    id: panel
    title: "Compare Stats"
    required property QtObject controller
}
