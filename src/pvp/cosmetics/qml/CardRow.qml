import QtQuick
import Lantern.Cosmetics

// A row of up to three cosmetic cards, centred.
Item {
    id: root
    required property CosmeticsCardRow row
    width: row.rowWidth
    height: row.rowHeight

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: (root.row.rowWidth - 3 * root.row.cardWidth) / 2
        Repeater {
            model: root.row.cards
            delegate: CosmeticCard {
                required property PvPSalePrefabScript modelData
                card: modelData
            }
        }
    }
}
