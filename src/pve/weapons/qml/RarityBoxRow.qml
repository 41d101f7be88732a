import QtQuick
import Lantern.Shell
import Lantern.Weapons

// The six rarity boxes of the trap panel and the upgrade calculator, each in its rarity's colour
// with its name; the chosen one is framed and marked. `boxes` are the controller's maps
// ("rarity", "name", "fill", "frame", "visible", "selected").
Flow {
    id: root
    property var boxes: []
    signal picked(int rarity)
    spacing: Theme.gap

    Repeater {
        model: root.boxes
        delegate: Rectangle {
            id: box
            required property var modelData
            visible: box.modelData.visible
            // Three to a line, so every rarity name shows at full size.
            width: (parent.width - 2 * Theme.gap) / 3
            height: Theme.touch
            radius: Theme.radius
            color: box.modelData.fill
            border.color: box.modelData.frame
            border.width: box.modelData.selected ? 10 : 4
            Accessible.role: Accessible.RadioButton
            Accessible.name: box.modelData.name
            Accessible.checkable: true
            Accessible.checked: box.modelData.selected
            Accessible.onPressAction: (box.parent as RarityBoxRow).picked(box.modelData.rarity)

            Text {
                anchors.fill: parent
                anchors.margins: 8
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: (box.modelData.selected ? "\u2713 " : "") + box.modelData.name
                color: "#0b0e14"
                elide: Text.ElideRight
                font.pixelSize: Theme.fontBody
                font.bold: box.modelData.selected
            }
            MouseArea { anchors.fill: parent; onClicked: (box.parent as RarityBoxRow).picked(box.modelData.rarity) }
        }
    }
}
