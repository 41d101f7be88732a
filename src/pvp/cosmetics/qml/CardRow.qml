import QtQuick
import Lantern.Cosmetics

// A row of up to three cosmetic cards, centred: a delegate of the recycling list's rows and of
// the lists of rows.
Item {
    id: root
    required property CosmeticsCardRow modelData
    implicitWidth: modelData.rowWidth
    implicitHeight: modelData.rowHeight

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: (root.modelData.rowWidth - 3 * root.modelData.cardWidth) / 2
        Repeater {
            model: root.modelData.cards
            delegate: CosmeticCard {}
        }
    }
}
