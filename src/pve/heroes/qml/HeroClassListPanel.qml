import QtQuick
import Lantern.Heroes
import Lantern.Shell

// The class list: the hero and perk search, then one card per hero class.
PanelPage {
    id: panel
    required property HeroListScript controller
    title: controller.title
    mode: "pve"

    HeroPanelBody {
        width: parent.width
        flickable: panel.flickable
        panelScript: panel.controller
        emptyText: "No hero classes to show."
        header: HeroSearch {
            width: parent.width
            search: panel.controller.search
        }
    }
}
