import QtQuick
import Lantern.Shell
import Lantern.Stats

// A player-name search: the name field with its search button, the favourites drop-down and the
// add or remove favourite button. The field hands its text to the controller on every edit.
Column {
    id: bar
    required property ProfileSearchScript search
    property string fieldName: "Player name"
    spacing: Theme.gap

    Row {
        width: parent.width
        spacing: Theme.gap
        NameField {
            id: field
            width: parent.width - searchButton.width - parent.spacing
            text: bar.search.inputText
            placeholderText: bar.fieldName
            name: bar.fieldName
            onTextEdited: bar.search.inputText = text
            onAccepted: bar.search.searchProfile()
        }
        LanternButton {
            id: searchButton
            width: Math.max(Theme.touch * 2.5, 300)
            text: bar.search.busy ? "Searching" : "Search"
            glyph: "next"
            enabled: bar.search.searchVisible
            onClicked: bar.search.searchProfile()
        }
    }
    Row {
        width: parent.width
        spacing: Theme.gap
        FavoritesBox {
            width: parent.width - (favoriteButton.visible ? favoriteButton.width + parent.spacing : 0)
            dropDown: bar.search.favorites
            onChosen: function(index) { bar.search.favoriteChanged(index) }
        }
        LanternButton {
            id: favoriteButton
            width: Math.max(Theme.touch * 2.5, 300)
            visible: bar.search.addVisible || bar.search.removeVisible
            text: bar.search.addVisible ? "Add favorite" : "Remove favorite"
            onClicked: bar.search.addVisible ? bar.search.addFavorite() : bar.search.removeFavorite()
        }
    }
}
