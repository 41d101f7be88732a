import QtQuick
import Lantern.Stats
import Lantern.Shell

PanelFrame {
    id: panel
    title: "Leaderboard"
    required property QtObject controller
}
