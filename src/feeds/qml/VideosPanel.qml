import QtQuick
import Lantern.Feeds
import Lantern.Shell

// One curated video list (PvE or PvP) as a grid of two cells a row.
PanelFrame {
    id: panel
    required property VideosPanelScript controller
    title: controller.title !== "" ? controller.title : "Videos"

    VideoGrid {
        anchors.fill: parent
        anchors.margins: Theme.pad
        rows: panel.controller.videos
        emptyText: "No videos in this list yet."
    }
}
