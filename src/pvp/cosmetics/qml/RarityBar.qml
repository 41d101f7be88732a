import QtQuick
import QtQuick.Layouts
import Lantern.Cosmetics
import Lantern.Shell

// The rarity chooser above a category: the current rarity as a swatch with its name; a tap
// opens the buttons of the category's rarities with their counts, two to a row.
ColumnLayout {
    id: bar
    required property CosmeticRaritySelection chooser
    spacing: Theme.gap

    Rectangle {
        id: swatch
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touch
        radius: Theme.radius
        color: bar.chooser.currentColor
        border.color: Theme.text
        border.width: 3
        Accessible.role: Accessible.ButtonDropDown
        Accessible.name: "Rarity: " + bar.chooser.currentLabel + (bar.chooser.expanded ? ", open" : ", closed")
        Accessible.onPressAction: bar.chooser.toggle()
        Rectangle {
            anchors.fill: label
            anchors.margins: -10
            radius: 10
            color: "#b30b101b"
        }
        Text {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 160)
            text: bar.chooser.currentLabel
            color: Theme.text
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontBody
            font.bold: true
            elide: Text.ElideRight
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: Theme.pad
            anchors.verticalCenter: parent.verticalCenter
            text: bar.chooser.expanded ? "\u25B2" : "\u25BC"
            color: Theme.text
            font.pixelSize: Theme.fontBody
        }
        MouseArea { anchors.fill: parent; onClicked: bar.chooser.toggle() }
    }

    GridLayout {
        Layout.fillWidth: true
        visible: bar.chooser.expanded
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
        Repeater {
            model: bar.chooser.buttons
            delegate: Rectangle {
                id: button
                required property RarityButtonScript modelData
                visible: modelData.shown
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.touch
                radius: Theme.radius
                color: modelData.color
                border.color: modelData.selected ? Theme.text : Theme.line
                border.width: modelData.selected ? 6 : 2
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                Accessible.onPressAction: modelData.Clicked()
                Rectangle {
                    anchors.fill: buttonLabel
                    anchors.margins: -8
                    radius: 8
                    color: "#b30b101b"
                }
                Text {
                    id: buttonLabel
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 30)
                    text: (button.modelData.selected ? "\u2713 " : "") + button.modelData.label
                    color: Theme.text
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                    elide: Text.ElideRight
                }
                MouseArea { anchors.fill: parent; onClicked: button.modelData.Clicked() }
            }
        }
    }
}
