import QtQuick
import Lantern.Heroes
import Lantern.Shell

// The owned-hero list: one row per hero and rarity with its owned and booked ticks, each
// stored the moment it is tapped.
PanelPage {
    id: panel
    required property MyHeroesListScript controller
    title: controller.title
    mode: "pve"

    HeroPanelBody {
        width: parent.width
        flickable: panel.flickable
        cardSpacing: 10
        panelScript: panel.controller
        emptyText: "No heroes to show."
        header: Text {
            width: parent.width
            text: "Tick each rarity you own, and those you have booked in the collection book."
            color: Theme.textDim
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontSmall
        }
    }
}
