import QtQuick
import Lantern.Heroes
import Lantern.Shell

// A class's class perks, then its abilities; a tap on an ability lists the class's heroes with it.
PanelFrame {
    id: panel
    required property ClassPerkListScript controller
    title: controller.title

    HeroPanelBody {
        anchors.fill: parent
        anchors.margins: Theme.pad
        panelScript: panel.controller
        emptyText: "No class perks to show."
    }
}
