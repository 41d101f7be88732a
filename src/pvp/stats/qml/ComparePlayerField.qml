import QtQuick
import Lantern.Shell
import Lantern.Stats

// One player of the comparison: the name field with its search button and the favourites.
Column {
    id: player
    required property string label
    required property string name
    required property FavoritesDropDown favorites
    property bool searchEnabled: true
    signal nameEdited(string text)
    signal searchClicked()
    signal favoriteChosen(int index)
    spacing: Theme.gap

    Text {
        width: parent.width
        text: player.label
        color: Theme.textDim
        font.pixelSize: Theme.fontCaption
        elide: Text.ElideRight
    }
    Row {
        width: parent.width
        spacing: Theme.gap
        NameField {
            width: parent.width - button.width - parent.spacing
            text: player.name
            placeholderText: "Player name"
            name: player.label + " name"
            onTextEdited: player.nameEdited(text)
            onAccepted: player.searchClicked()
        }
        IconButton {
            id: button
            glyph: "next"
            text: "Search " + player.label
            enabled: player.searchEnabled
            onClicked: player.searchClicked()
        }
    }
    FavoritesBox {
        width: parent.width
        dropDown: player.favorites
        onChosen: function(index) { player.favoriteChosen(index) }
    }
}
