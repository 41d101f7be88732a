import QtQuick
import Lantern.Heroes
import Lantern.Shell

// A class's class perks, then its abilities; a tap on an ability lists the class's heroes with it.
PanelPage {
    id: panel
    required property ClassPerkListScript controller
    title: controller.title
    mode: "pve"

    HeroPanelBody {
        width: parent.width
        flickable: panel.flickable
        panelScript: panel.controller
        emptyText: "No class perks to show."
    }
}
