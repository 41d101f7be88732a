import QtQuick
import Lantern.Heroes
import Lantern.Shell

// A list of heroes, one row each; a tap opens a hero's detail panel.
PanelPage {
    id: panel
    required property SubClassListScript controller
    title: controller.title
    mode: "pve"

    HeroPanelBody {
        width: parent.width
        flickable: panel.flickable
        panelScript: panel.controller
        emptyText: "No heroes to show."
        header: HeroTicksLegend { width: parent.width }
    }
}
