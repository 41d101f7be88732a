import QtQuick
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
    DropDown {
        width: parent.width
        label: choice.label
        model: choice.options
        currentIndex: choice.current
        onChosen: function(index) { choice.chosen(index) }
    }
}
