import QtQuick
import Lantern.Heroes
import Lantern.Shell

// A list of heroes, one row each; a tap opens a hero's detail panel.
PanelFrame {
    id: panel
    required property SubClassListScript controller
    title: controller.title

    HeroPanelBody {
        anchors.fill: parent
        anchors.margins: Theme.pad
        panelScript: panel.controller
        emptyText: "No heroes to show."
        header: HeroTicksLegend { width: parent.width }
    }
}
