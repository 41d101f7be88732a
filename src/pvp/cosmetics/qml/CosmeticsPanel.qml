import QtQuick
import QtQuick.Layouts
import Lantern.Cosmetics
import Lantern.Shell

// The catalogue: a category's items of one rarity, or search results, as a grid of cards.
PanelFrame {
    id: panel
    required property CosmeticsListScript controller
    title: controller.title

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.pad
        spacing: Theme.gap

        RarityBar {
            Layout.fillWidth: true
            visible: panel.controller.rarityBarVisible
            chooser: panel.controller.chooser
        }
        Text {
            Layout.fillWidth: true
            text: panel.controller.grid.count === 1 ? "1 item" : panel.controller.grid.count + " items"
            color: Theme.textDim
            font.pixelSize: Theme.fontSmall
        }
        CosmeticGrid {
            Layout.fillWidth: true
            Layout.fillHeight: true
            grid: panel.controller.grid
            emptyText: panel.controller.catalogueCount === 0 ? "The catalogue has not loaded yet."
                                                             : "No items of this rarity in this category."
        }
    }
}
