import QtQuick
import QtQuick.Controls
import Lantern.Shell

// The app's drop-down: touch-sized, its choice elided, an arrow, and touch-sized options.
// `label` names it for assistive technology; `chosen` reports the option the player picked.
ComboBox {
    id: box
    property string label: ""
    signal chosen(int index)
    height: Theme.touch
    font.pixelSize: Theme.fontBody
    Accessible.role: Accessible.ComboBox
    Accessible.name: label + ": " + displayText
    onActivated: function(index) { box.chosen(index) }

    contentItem: Text {
        leftPadding: Theme.gap
        rightPadding: Theme.fontTitle + Theme.gap
        text: box.displayText
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: Theme.fontBody
    }
    indicator: Text {
        x: box.width - width - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: "\u25BE"
        color: Theme.accent
        font.pixelSize: Theme.fontTitle
    }
    background: Rectangle {
        radius: Theme.radius
        color: box.pressed ? Theme.surfaceRaised : Theme.surface
        border.color: Theme.line
        border.width: 3
    }
    delegate: ItemDelegate {
        id: option
        required property string modelData
        required property int index
        width: ListView.view.width
        height: Theme.touch
        highlighted: ListView.isCurrentItem
        Accessible.name: modelData
        contentItem: Text {
            leftPadding: Theme.gap
            text: option.modelData
            color: option.highlighted ? Theme.accent : Theme.text
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.pixelSize: Theme.fontBody
        }
    }
}
