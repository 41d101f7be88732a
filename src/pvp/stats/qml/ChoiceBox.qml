import QtQuick
import QtQuick.Controls
import Lantern.Shell

// A labelled drop-down of fixed choices (the leaderboard's team size and input).
Column {
    id: choice
    required property string label
    required property var options
    required property int current
    signal chosen(int index)
    spacing: 4

    Text {
        width: parent.width
        text: choice.label
        color: Theme.textDim
        font.pixelSize: Theme.fontCaption
        elide: Text.ElideRight
    }
    ComboBox {
        id: box
        width: parent.width
        height: Theme.touch
        model: choice.options
        currentIndex: choice.current
        font.pixelSize: Theme.fontBody
        Accessible.role: Accessible.ComboBox
        Accessible.name: choice.label + ": " + displayText
        onActivated: function(index) { choice.chosen(index) }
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
}
