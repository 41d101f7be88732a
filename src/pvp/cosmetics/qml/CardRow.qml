import QtQuick
import Lantern.Cosmetics

// A row of up to three cosmetic cards, centred: a delegate of the recycling list's rows and of
// the lists of rows.
Item {
    id: root
    required property CosmeticsCardRow modelData
    implicitWidth: modelData.rowWidth
    implicitHeight: modelData.rowHeight

    // Cards fill a row from the left, in a row as wide as three cards, centred.
    Row {
        x: (root.width - root.modelData.rowWidth) / 2
        spacing: (root.modelData.rowWidth - 3 * root.modelData.cardWidth) / 2
        Repeater {
            model: root.modelData.cards
            delegate: CosmeticCard {}
        }
    }
}
