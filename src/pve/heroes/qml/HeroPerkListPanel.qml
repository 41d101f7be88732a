import QtQuick
import Lantern.Heroes
import Lantern.Shell

// The perk list: hero-perk cards (a class's perks, related perks, search results) or the team
// perks; a tap on a card lists the heroes that bring it.
PanelPage {
    id: panel
    required property AbilitiesListScript controller
    title: controller.title
    mode: "pve"

    HeroPanelBody {
        width: parent.width
        flickable: panel.flickable
        panelScript: panel.controller
        emptyText: "No perks to show."
    }
}
