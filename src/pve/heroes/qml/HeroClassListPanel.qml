import QtQuick
import Lantern.Heroes
import Lantern.Shell

// The class list: the hero and perk search, then one card per hero class.
PanelFrame {
    id: panel
    required property HeroListScript controller
    title: controller.title

    HeroPanelBody {
        anchors.fill: parent
        anchors.margins: Theme.pad
        panelScript: panel.controller
        emptyText: "No hero classes to show."
        header: HeroSearch {
            width: parent.width
            search: panel.controller.search
        }
    }
}
