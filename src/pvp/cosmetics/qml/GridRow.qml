import QtQuick
import Lantern.Cosmetics

// One row of a cosmetic grid in the recycling list.
Item {
    id: root
    required property CosmeticsCardRow view
    width: parent ? parent.width : 0
    height: root.view.rowHeight
    CardRow {
        anchors.horizontalCenter: parent.horizontalCenter
        row: root.view
    }
}
