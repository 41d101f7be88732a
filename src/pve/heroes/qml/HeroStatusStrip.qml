import QtQuick
import Lantern.Heroes
import Lantern.Shell

// A hero's status strip: one chip per rarity in its colour, with the rarity's letter, a check
// when owned and a "B" when booked, so the state never rests on colour alone.
Flow {
    id: strip
    required property CBStatusBarScript bar
    spacing: Theme.gap

    Repeater {
        model: strip.bar
        delegate: Rectangle {
            id: chip
            required property color tint
            required property bool owned
            required property bool booked
            required property string label
            required property string initial
            width: 124
            height: 76
            radius: 14
            color: chip.owned ? chip.tint : Qt.darker(chip.tint, 1.8)
            border.color: chip.owned ? Theme.text : Theme.line
            border.width: chip.owned ? 4 : 2
            Accessible.role: Accessible.StaticText
            Accessible.name: chip.label
            Text {
                anchors.centerIn: parent
                text: chip.initial + (chip.owned ? " \u2713" : " \u2013") + (chip.booked ? " B" : "")
                color: chip.owned ? "#10131a" : Theme.text
                font.bold: true
                font.pixelSize: Theme.fontSmall
                Accessible.ignored: true
            }
        }
    }
}
