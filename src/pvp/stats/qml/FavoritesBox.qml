import QtQuick
import Lantern.Stats

// A favourites drop-down: its first option is the placeholder, choosing another one reports it.
DropDown {
    required property FavoritesDropDown dropDown
    label: "Favorites"
    model: dropDown.options
    currentIndex: dropDown.currentIndex
}
